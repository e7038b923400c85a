/*
 * Fills Home's grid with one cell per pack, first the built-in ids and then the family's packs.
 * Each cell carries a HomePack and a ProgressMark. The pictures and texts are built here and
 * handed to those two as pointers; they are all inside the cell, so they share its lifetime.
 */
#include "packs/pack_buttons.h"

#include <iterator>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "packs/home_pack.h"
#include "packs/photo_packs.h"
#include "packs/progress_mark.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"

namespace {

// The order here is the order on Home, and PackIds gives the same array to other code.
constexpr const char* kPackIds[] = {"amigos",   "aniversario", "arcoiris",  "comidinhas",
                                    "diadia",   "flores",      "ginastica", "natal",
                                    "princesa", "verao",       "viagem"};

// The icon's center is 360 / 2 + 10 = 190 below the cell's top, so it covers 10 to 370 of the
// cell's 516. The name, 140 high and centered 75 above the bottom, begins at 371, just under it.
constexpr float kIcon = 360;

void PackButton(engine::SceneObject& grid, const std::string& packId) {
    engine::SceneObject& cell =
        ui::Rect(grid, "Pack_" + packId, ui::Place::At({0, 1}, {}, kPackCell));
    auto& pack = cell.AddBehaviour<HomePack>();
    pack.packId = packId;
    engine::Handle<HomePack> self(&pack);
    // HomePack plays its own click sound.
    engine::Button& icon =
        ui::PushButton(cell, "Icon", ui::Place::At({0.5f, 1}, {0, -kIcon / 2 - 10}, {kIcon, kIcon}),
                       "", nullptr, ui::ClickSound::None, [self] {
                           if (self) self->Clicked();
                       });
    auto* iconImage = icon.object().GetBehaviour<engine::UIImage>();
    iconImage->SetPreserveAspect(true);
    pack.image = iconImage;
    engine::UIImage& badge =
        ui::Image(icon.object(), "NewBadge", ui::Place::At({1, 1}, {-30, -30}, {150, 150}),
                  "ui/home/badge_new");
    // The badge lies over the icon, so it must let touches through to the button; the two marks
    // below do the same.
    badge.SetRaycastTarget(false);
    badge.object().SetLocalEulerAngles({0, 0, -12});
    pack.isNewObject = &badge.object();
    // Everything of the pack done: a mark on the other corner from the new badge.
    engine::UIImage& done = ui::Image(
        icon.object(), "Done", ui::Place::At({0, 1}, {40, -40}, {140, 140}), "ui/common/mark_done");
    done.SetRaycastTarget(false);
    // Kept for offline play (where packs come over the network): a small mark low on the left.
    engine::UIImage& offline =
        ui::Image(icon.object(), "Offline", ui::Place::At({0, 0}, {40, 40}, {110, 110}),
                  "ui/common/mark_offline");
    offline.SetRaycastTarget(false);
    offline.object().SetActive(false);
    pack.offlineMark = &offline.object();
    auto& progress = cell.AddBehaviour<ProgressMark>();
    progress.packId = packId;
    progress.wholePack = true;
    progress.mark = &done.object();
    engine::UIText& name =
        ui::Text(cell, "Name", ui::Place::At({0.5f, 0}, {0, 75}, {kPackCell.x - 10, 140}), "",
                 ui::look::kSmall, ui::look::kInk, engine::TextAnchor::MiddleCenter);
    popup_look::OneLine(name);
    pack.text = &name;
}

}  // namespace

// Neither the hidden nor the disabled packs are filtered out here. Without a runtime only the
// built-in packs get a button.
void AddPackButtons(engine::SceneObject& content) {
    for (const char* id : kPackIds) PackButton(content, id);
    // The family's own packs after the built-in ones, in the order they were made.
    if (engine::Runtime* runtime = content.runtime())
        for (const photo::PhotoPack& pack : PhotoPacks::Of(*runtime).packs())
            PackButton(content, pack.id.id());
}

// The array has no end marker, so callers need the count to walk it; a null count is accepted.
const char* const* PackIds(int* count) {
    if (count) *count = static_cast<int>(std::size(kPackIds));
    return kPackIds;
}
