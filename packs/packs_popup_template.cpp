// The grown-ups' packs: a scrolling list of every pack, its icon and name, whether Home shows
// it, and for the family's own packs the delete button and a word when one is damaged.
#include "packs/packs_popup_template.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "packs/pack_asset_manager.h"
#include "packs/pack_choices.h"
#include "packs/pack_contents.h"
#include "packs/packs_popup.h"
#include "packs/photo_packs.h"
#include "popups/popup_look.h"

namespace {

namespace look = popup_look;

constexpr engine::Vec2 kCard{2300, 1660};
constexpr float kRowHeight = 240;
constexpr float kRowGap = 30;
constexpr float kIcon = 180;

// Builds one pack's row and records its handles in popup.rows, where PacksPopup finds them by pack
// id. `top` is the distance from the list's top to the row's top edge.
void PackRow(engine::SceneObject& list, PacksPopup& popup, const PackId& pack, float top) {
    engine::Runtime& runtime = popup.runtime();
    engine::Handle<PacksPopup> self(&popup);
    // Anchored to the list's top edge with the pivot in the middle, so the row's centre lies half
    // a height below `top`: for the second row top is 270 and y is -390.
    engine::SceneObject& row =
        ui::Rect(list, "Row_" + pack.id(),
                 {{0, 1}, {1, 1}, {0, -top - kRowHeight / 2}, {0, kRowHeight}, {0.5f, 0.5f}});
    engine::UIImage& icon =
        ui::Image(row, "Icon", ui::Place::At({0, 0.5f}, {kIcon / 2 + 20, 0}, {kIcon, kIcon}), "");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    if (const PackAssetManager* packs = PackAssetManager::Of(runtime))
        icon.SetSprite(packs->GetSprite("pack_icon", pack));
    // Only the family's own packs get the damage word and the delete buttons; their name sits 30
    // higher to leave the line beneath it free.
    const bool own = !PackIsPackaged(pack);
    engine::UIText& name = ui::Text(
        row, "Name", ui::Place::At({0, 0.5f}, {kIcon + 60 + 380, own ? 30.0f : 0.0f}, {760, 120}),
        PackDisplayName(runtime, pack), ui::look::kLabel, ui::look::kInk,
        engine::TextAnchor::MiddleLeft);
    look::OneLine(name);
    name.SetRaycastTarget(false);
    if (own) {
        // Find knows only packs with a usable photo, so it can give null for an own pack.
        const photo::PhotoPack* stored = PhotoPacks::Of(runtime).Find(pack);
        if (stored && !stored->problems.empty())
            look::Word(row, "Damaged", ui::Place::At({0, 0.5f}, {kIcon + 60 + 380, -60}, {760, 80}),
                       "pack_damaged", ui::look::kSmall, look::kRed)
                .SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    // The switch is left unset here; PacksPopup::Init gives it the stored choice through the row's
    // `shown` handle.
    engine::Toggle& shown = look::CheckRow(
        row, "Shown", ui::Place::At({0.5f, 0.5f}, {290, 0}, {700, 210}), "pack_shown");
    // One word beside the switch: shrunk to its line rather than broken inside the word.
    if (engine::SceneObject* label = shown.object().Find("Label"))
        look::OneLine(*label->GetBehaviour<engine::UIText>());
    // `pack` is copied into the listener because the vector it comes from lives only while the
    // template is being built; the popup is held by a handle that is tested before use.
    shown.onValueChanged.Add([self, pack](bool on) {
        if (self) self->SetShown(pack, on);
    });
    look::SoundOnChange(shown, {self});
    // The button handles stay empty for a built-in pack, and AskToDelete returns early on them.
    PacksPopup::Row entry{pack, &row, &shown, {}, {}};
    if (own) {
        // Both buttons take this one place, so the confirming one appears exactly where the first
        // was pressed.
        const ui::Place at = ui::Place::At({1, 0.5f}, {-210, 0}, {400, 210});
        engine::Button& ask =
            look::LabelButton(row, "Delete", at, "pack_delete", look::kRed, {self}, [self, pack] {
                if (self) self->AskToDelete(pack);
            });
        engine::Button& sure = look::LabelButton(row, "DeleteSure", at, "pack_delete_sure",
                                                 look::kRed, {self}, [self, pack] {
                                                     if (self) self->Delete(pack);
                                                 });
        for (engine::Button* b : {&ask, &sure})
            if (engine::SceneObject* label = b->object().Find("Label"))
                look::OneLine(*label->GetBehaviour<engine::UIText>());
        // Starts hidden until AskToDelete swaps the two.
        sure.object().SetActive(false);
        entry.deleteButton = &ask.object();
        entry.confirmButton = &sure.object();
    }
    popup.rows.push_back(entry);
}

}  // namespace

engine::TemplateRef PacksPopupTemplate() {
    return engine::MakeTemplate("PacksPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<PacksPopup>();
        engine::Handle<PacksPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, kCard).object();
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -150}, {1700, 170}),
                                 "packs_title", ui::look::kTitle));
        engine::SceneObject& view = ui::Rect(card, "PackList", ui::Place::Fill(80, 80, 80, 300));
        ui::Panel(view, "DragArea", ui::Place::Fill(), engine::Color::Clear());
        auto& scroll = view.AddBehaviour<engine::ScrollView>();
        engine::Runtime* runtime = root.runtime();
        // Without a runtime there is no PackChoices to ask, so the list is built empty with height
        // 0.
        const std::vector<PackId> packs =
            runtime ? PackChoices::Of(*runtime).AllPacks() : std::vector<PackId>{};
        // One gap is counted for each row, the last included: three packs give 3 * 270 = 810.
        const float height = static_cast<float>(packs.size()) * (kRowHeight + kRowGap);
        // Anchored and pivoted at the view's top, so the height extends downwards and PackRow's
        // offsets count from there.
        engine::SceneObject& content =
            ui::Rect(view, "Packs", {{0, 1}, {1, 1}, {0, 0}, {0, height}, {0.5f, 1}});
        scroll.content = &ui::RectOf(content);
        for (std::size_t i = 0; i < packs.size(); ++i)
            PackRow(content, popup, packs[i], static_cast<float>(i) * (kRowHeight + kRowGap));
        look::AddClose(card, self);
    });
}
