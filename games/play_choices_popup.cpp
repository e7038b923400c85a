/*
 * Ties a popup's switches and choice buttons to settings reached through runtime(). Init copies
 * the current states into the switches and then adds the listeners; SetGameShown and Choose pass a
 * change on and bring the display into line with the outcome.
 */
#include "games/play_choices_popup.h"

#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "packs/pack_choices.h"

void PlayChoicesPopup::Init(ScreenController* owner) {
    BasicPopup::Init(owner);
    PackChoices& choices = PackChoices::Of(runtime());
    // The switches show the saved states without writing them; their listeners follow.
    for (GameRow& row : games)
        if (row.shown) row.shown->SetIsOnWithoutNotify(choices.IsGameShown(row.game));
    for (SwitchRow& row : switches)
        if (row.toggle && row.current) row.toggle->SetIsOnWithoutNotify(row.current(runtime()));
    // The listener holds a handle and its own copy of the setter, so a call after the popup is
    // gone does nothing.
    engine::Handle<PlayChoicesPopup> self(this);
    for (SwitchRow& row : switches)
        if (row.toggle && row.set)
            row.toggle->onValueChanged.Add([self, set = row.set](bool on) {
                if (self) set(self->runtime(), on);
            });
    ShowChoices();
}

void PlayChoicesPopup::SetGameShown(PackGame game, bool shown) {
    if (PackChoices::Of(runtime()).SetGameShown(game, shown)) return;
    // The change was refused, so the switch goes back, without notifying, which would set off its
    // listeners again.
    for (GameRow& row : games)
        if (row.game == game && row.shown) row.shown->SetIsOnWithoutNotify(!shown);
}

void PlayChoicesPopup::Choose(std::size_t row, int value) {
    if (row >= choiceRows.size() || !choiceRows[row].choose) return;
    choiceRows[row].choose(runtime(), value);
    ShowChoices();
}

void PlayChoicesPopup::ShowChoices() {
    for (const ChoiceRow& row : choiceRows) {
        // A row without a `current` function counts as 0, so its button of value 0 shows as
        // chosen.
        const int current = row.current ? row.current(runtime()) : 0;
        for (const ChoiceRow::Button& b : row.buttons)
            if (engine::UIImage* fill = b.fill.get())
                fill->SetColor(b.value == current ? chosenColor : otherColor);
    }
}
