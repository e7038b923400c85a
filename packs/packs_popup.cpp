/*
 * Carries presses on the popup's rows to PackChoices and puts the row right when it refuses;
 * `rows` must be filled before Init, which sets each switch from the stored choice.
 */
#include "packs/packs_popup.h"

#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"
#include "packs/pack_choices.h"

void PacksPopup::Init(ScreenController* owner) {
    BasicPopup::Init(owner);
    PackChoices& choices = PackChoices::Of(runtime());
    for (Row& row : rows)
        if (row.shown) row.shown->SetIsOnWithoutNotify(choices.IsShown(row.pack));
}

PacksPopup::Row* PacksPopup::Find(const PackId& pack) {
    for (Row& row : rows)
        if (row.pack == pack) return &row;
    return nullptr;
}

void PacksPopup::SetShown(const PackId& pack, bool shown) {
    if (PackChoices::Of(runtime()).SetShown(pack, shown)) return;
    // Set without notifying, since the switch's own listener calls SetShown and turning it back
    // would ask PackChoices a second time.
    if (Row* row = Find(pack); row && row->shown) row->shown->SetIsOnWithoutNotify(!shown);
}

void PacksPopup::AskToDelete(const PackId& pack) {
    Row* row = Find(pack);
    if (!row || !row->deleteButton || !row->confirmButton) return;
    row->deleteButton->SetActive(false);
    row->confirmButton->SetActive(true);
}

void PacksPopup::Delete(const PackId& pack) {
    Row* row = Find(pack);
    if (!row || !PackChoices::Of(runtime()).DeletePack(pack)) return;
    if (row->object) {
        row->object->SetActive(false);  // out of the list's layout at once
        engine::Destroy(*row->object);
    }
    // Once the entry is gone Find gives null, so a second Delete of the pack stops before reaching
    // PackChoices.
    std::erase_if(rows, [&](const Row& r) { return r.pack == pack; });
}
