// The grown-ups' play choices: a scrolling list of the games with their switches, rows of
// buttons for the puzzle's pieces, the differences to find and the play time a day, and the
// switches of the rate reminder and of saving paintings.
#include "games/play_choices_template.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/differences/difference_count.h"
#include "games/paint/keep_paintings.h"
#include "games/play_choices_popup.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "games/rest/play_time.h"
#include "localization/language_manager.h"
#include "packs/pack_choices.h"
#include "popups/popup_look.h"
#include "popups/rate_popup.h"

namespace {

namespace look = popup_look;

constexpr engine::Vec2 kCard{2300, 1660};
constexpr float kHeader = 130;
constexpr float kRow = 240;
constexpr float kGap = 40;
constexpr float kIcon = 180;
// The "the child chooses" button holds words; the others a number.
constexpr float kWordButton = 640;
// ChoiceRow picks between the two widths by value alone: an option of value 0 gets the word
// button, any other this narrower one.
constexpr float kNumberButton = 320;
constexpr float kButtonHeight = 200;
constexpr float kButtonGap = 30;

// The switch has no default, so a game without its own case falls through to the empty path at the
// end; a new game needs a case here to get its icon.
const char* GameIcon(PackGame game) {
    switch (game) {
        case PackGame::Puzzle:
            return "ui/selection/game_puzzle";
        case PackGame::Paint:
            return "ui/selection/game_paint";
        case PackGame::Memory:
            return "ui/selection/game_memory";
        case PackGame::Differences:
            return "ui/selection/game_errors";
    }
    return "";
}

// Places rows one under the other from the list's top.
struct Column {
    // Held by reference, so a Column must not outlive the list it fills; it is a cursor for
    // building, not something to keep.
    engine::SceneObject& list;
    float top = 0;

    // Rows hang from the list's top edge and stretch across its width. The offset is that of the
    // row's middle, hence the half height: a first row of 130 is centred at -65 and moves `top` to
    // 170, so a row of 240 after it is centred at -290.
    engine::SceneObject& Row(const std::string& name, float height) {
        engine::SceneObject& row = ui::Rect(
            list, name, {{0, 1}, {1, 1}, {0, -top - height / 2}, {0, height}, {0.5f, 0.5f}});
        // The gap follows the last row too, so the final `top`, later the list's height, leaves 40
        // free at the bottom.
        top += height + kGap;
        return row;
    }
    void Header(const std::string& name, const std::string& key) {
        engine::SceneObject& row = Row(name, kHeader);
        engine::UIText& label =
            look::Word(row, "Label", ui::Place::Fill(20, 0, 20, 0), key, ui::look::kLabel);
        label.SetAlignment(engine::TextAnchor::MiddleLeft);
        look::OneLine(label);
    }
};

// Builds one game's row and enters its switch in `popup.games`, through which the popup finds it
// again. The callbacks hold a handle instead of the reference, so a change arriving after the
// popup is gone does nothing.
void GameRow(Column& column, PlayChoicesPopup& popup, PackGame game) {
    engine::Handle<PlayChoicesPopup> self(&popup);
    const std::string id(GameId(game));
    engine::SceneObject& row = column.Row("Game_" + id, kRow);
    // The icon's middle lies at 180 / 2 + 20 = 110, so it covers 20 to 200 from the row's left
    // edge.
    engine::UIImage& icon = ui::Image(
        row, "Icon", ui::Place::At({0, 0.5f}, {kIcon / 2 + 20, 0}, {kIcon, kIcon}), GameIcon(game));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // The middle is at 180 + 60 + 380 = 620 and the width 760, so the name runs from 240 to 1000,
    // clear of the icon.
    engine::UIText& name =
        look::Word(row, "Name", ui::Place::At({0, 0.5f}, {kIcon + 60 + 380, 0}, {760, 120}), id,
                   ui::look::kLabel);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    look::OneLine(name);
    engine::Toggle& shown =
        look::CheckRow(row, "Shown", ui::Place::At({1, 0.5f}, {-430, 0}, {820, 210}), "pack_shown");
    shown.onValueChanged.Add([self, game](bool on) {
        if (self) self->SetGameShown(game, on);
    });
    look::SoundOnChange(shown, {self});
    popup.games.push_back({game, &shown});
}

// `literal` tells a text to show as it stands, such as a number, from a key to look up in the
// words. The value is what the popup's Choose receives when the button is pressed.
struct Option {
    int value;
    std::string label;
    bool literal;
};

// The caller hands over a row with its `current` and `choose` functions and no buttons; this adds
// the buttons and moves the whole into `popup.choiceRows`.
void ChoiceRow(Column& column, PlayChoicesPopup& popup, const std::string& name,
               const std::string& key, const std::vector<Option>& options,
               PlayChoicesPopup::ChoiceRow row) {
    engine::Handle<PlayChoicesPopup> self(&popup);
    column.Header(name + "Label", key);
    engine::SceneObject& buttons = column.Row(name, kButtonHeight);
    float width = 0;
    // The total width is needed first to centre the buttons. One word button and three number
    // buttons take 640 + 3 * (30 + 320) = 1690, so x starts at -845 and the first button's middle
    // is at -525.
    for (const Option& o : options)
        width += (o.value == 0 ? kWordButton : kNumberButton) + (width > 0 ? kButtonGap : 0);
    float x = -width / 2;
    // Read before the row is pushed, so it is the place the row will have. The buttons keep this
    // index, so rows must not be removed or reordered later.
    const std::size_t index = popup.choiceRows.size();
    for (const Option& o : options) {
        const float w = o.value == 0 ? kWordButton : kNumberButton;
        const int value = o.value;
        engine::Button& b = look::LabelButton(
            buttons, name + "_" + std::to_string(value),
            ui::Place::At({0.5f, 0.5f}, {x + w / 2, 0}, {w, kButtonHeight}), o.label,
            popup.otherColor, {self},
            [self, index, value] {
                if (self) self->Choose(index, value);
            },
            o.literal);
        if (engine::SceneObject* label = b.object().Find("Label"))
            look::OneLine(*label->GetBehaviour<engine::UIText>());
        // The button's first child is taken as its fill, so this depends on the order in which
        // LabelButton builds the children.
        row.buttons.push_back({value, b.object().child(0)->GetBehaviour<engine::UIImage>()});
        x += w + kButtonGap;
    }
    popup.choiceRows.push_back(std::move(row));
}

// Only the sound is attached to the switch here. Reading and writing the setting stay with the
// row's two functions, which the popup finds in `popup.switches` next to the toggle.
void SwitchRow(Column& column, PlayChoicesPopup& popup, const std::string& name,
               const std::string& key, PlayChoicesPopup::SwitchRow row) {
    engine::SceneObject& holder = column.Row(name + "Row", kRow);
    engine::Toggle& toggle =
        look::CheckRow(holder, name, ui::Place::At({0.5f, 0.5f}, {}, {1500, 210}), key);
    look::SoundOnChange(toggle, {engine::Handle<PlayChoicesPopup>(&popup)});
    row.toggle = &toggle;
    popup.switches.push_back(std::move(row));
}

// The order of the calls is the order on the screen, and for the rows of buttons also their index
// in `choiceRows`: pieces 0, differences 1, play time 2.
void Choices(Column& column, PlayChoicesPopup& popup, LanguageManager& words) {
    column.Header("GamesLabel", "games_shown");
    for (PackGame game : kPackGames) GameRow(column, popup, game);

    // Value 0 is free to mean "not fixed" because no real count is 0; the lambdas below turn an
    // absent setting into 0 so that this button matches it.
    std::vector<Option> pieces = {{0, "child_chooses", false}};
    for (puzzle::PieceCount c : puzzle::kPieceCounts)
        pieces.push_back({puzzle::PiecesIn(c), std::to_string(puzzle::PiecesIn(c)), true});
    ChoiceRow(column, popup, "Pieces", "puzzle_pieces", pieces,
              {[](engine::Runtime& rt) {
                   const auto fixed = FixedPieceCount(rt);
                   return fixed ? puzzle::PiecesIn(*fixed) : 0;
               },
               [](engine::Runtime& rt, int n) { FixPieceCount(rt, puzzle::PieceCountOf(n)); },
               {}});

    // Built like the pieces: the labels come from the same list of counts the game uses, so a
    // count added there appears here without further change.
    std::vector<Option> counts = {{0, "child_chooses", false}};
    for (DifferenceCount c : kDifferenceCounts)
        counts.push_back({DifferencesIn(c), std::to_string(DifferencesIn(c)), true});
    ChoiceRow(column, popup, "Differences", "differences_to_find", counts,
              {[](engine::Runtime& rt) {
                   const auto fixed = FixedDifferenceCount(rt);
                   return fixed ? DifferencesIn(*fixed) : 0;
               },
               [](engine::Runtime& rt, int n) { FixDifferenceCount(rt, DifferenceCountOf(n)); },
               {}});

    std::vector<Option> minutes = {{0, "no_limit", false}};
    for (int m : playtime::kLimitMinutes) {
        std::string label = words.GetWord("minutes");
        // The placeholder is nine characters long, hence the 9: with m = 30, "{minutes} min"
        // becomes "30 min". Only the first one is replaced, and a translation without it is shown
        // unchanged, on every button alike.
        if (const auto at = label.find("{minutes}"); at != std::string::npos)
            label.replace(at, 9, std::to_string(m));
        minutes.push_back({m, label, true});
    }
    ChoiceRow(column, popup, "PlayTime", "play_time", minutes,
              {[](engine::Runtime& rt) { return PlayTime::Of(rt).limit().value_or(0); },
               [](engine::Runtime& rt, int m) { PlayTime::Of(rt).SetLimit(playtime::LimitOf(m)); },
               {}});

    // The empty first member is the toggle's handle, which SwitchRow fills once the toggle exists.
    SwitchRow(column, popup, "RateReminder", "rate_reminder",
              {{}, RateReminderOn, SetRateReminderOn});
    SwitchRow(column, popup, "SavePaintings", "save_paintings",
              {{}, KeepsPaintings, SetKeepsPaintings});
}

}  // namespace

engine::TemplateRef PlayChoicesPopupTemplate() {
    return engine::MakeTemplate("PlayChoicesPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<PlayChoicesPopup>();
        popup.forGrownUps = true;
        engine::Handle<PlayChoicesPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, kCard).object();
        // Upright, the list takes more of the screen's height.
        if (auto* fit = root.GetBehaviour<FitToParent>()) fit->tallest = 2.5f * kCard.y;
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1700, 170}),
                                 "play_choices", ui::look::kTitle));
        engine::SceneObject& view = ui::Rect(card, "ChoiceList", ui::Place::Fill(80, 80, 80, 300));
        // Added before the list, so it lies behind the rows and covers the gaps between them
        // without being seen.
        ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
        auto& scroll = view.AddBehaviour<engine::ScrollView>();
        // Anchored and pivoted at the view's top, so the list grows downwards when its height is
        // set.
        engine::SceneObject& content =
            ui::Rect(view, "Choices", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
        scroll.content = &ui::RectOf(content);
        engine::Runtime* runtime = root.runtime();
        // The words and the current settings come from the runtime; without one the list stays
        // empty and has no height.
        if (runtime) {
            Column column{content};
            Choices(column, popup, LanguageManager::Of(*runtime));
            // The height is known only after the last row is placed. Setting it late moves no row,
            // since each is measured from the list's top.
            ui::RectOf(content).SetSizeOffset({0, column.top});
            ui::RectOf(content).SetAnchoredPosition({0, 0});
        }
        look::AddClose(card, self);
    });
}
