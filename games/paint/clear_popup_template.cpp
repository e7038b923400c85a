/*
 * Builds the popup that guards the clearing of a picture: a card with the bin's picture, a yes and
 * a no button, and the shared close button. Yes goes through Confirm, which runs the stored
 * callback before closing; no closes without running it.
 */
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "games/paint/clear_popup.h"
#include "games/paint/paint_templates.h"
#include "popups/popup_look.h"

namespace look = popup_look;

engine::TemplateRef ClearPopupTemplate() {
    return engine::MakeTemplate("ClearPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<ClearPopup>();
        // The button callbacks keep this handle and test it, so a tap that comes after the popup
        // is gone does nothing.
        engine::Handle<ClearPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1500, 1300}).object();
        ui::Image(card, "Picture", ui::Place::At({0.5f, 1}, {0, -330}, {480, 480}),
                  "ui/paint/btn_clear")
            .SetRaycastTarget(false);
        look::SpriteButton(card, "ClearYes", ui::Place::At({0.5f, 0}, {-330, 290}, {380, 380}),
                           "ui/paint/btn_save", "yes", look::kGreen, {self}, [self] {
                               if (self) self->Confirm();
                           });
        look::SpriteButton(card, "ClearNo", ui::Place::At({0.5f, 0}, {330, 290}, {380, 380}),
                           "ui/common/btn_close", "no", look::kRed, {self, ui::ClickSound::Back},
                           [self] {
                               if (self) self->Close(false);
                           });
        look::AddClose(card, self);
    });
}
