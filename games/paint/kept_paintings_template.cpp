/*
 * Builds the popup as a card with a title, a message, an Ok button and a close control. The
 * message is handed to KeptPaintingsPopup, whose Say fills it once the export runs, and Ok closes
 * through a handle to the popup.
 */
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "games/paint/kept_paintings_popup.h"
#include "games/paint/paint_templates.h"
#include "popups/popup_look.h"

namespace look = popup_look;
using look::AddClose;

engine::TemplateRef KeptPaintingsPopupTemplate() {
    return engine::MakeTemplate("KeptPaintingsPopup", [](engine::SceneObject& root) {
        auto& popup = root.AddBehaviour<KeptPaintingsPopup>();
        popup.forGrownUps = true;
        // Tested in the click below, so a press with no popup behind the handle does nothing.
        engine::Handle<KeptPaintingsPopup> self(&popup);
        engine::SceneObject& card = look::Card(root, {1900, 1100}).object();
        look::OneLine(look::Word(card, "Title", ui::Place::At({0.5f, 1}, {0, -170}, {1500, 170}),
                                 "keep_paintings", ui::look::kTitle));
        popup.message = &ui::Text(card, "Message", ui::Place::At({0.5f, 1}, {0, -520}, {1600, 420}),
                                  "", ui::look::kLabel, ui::look::kInk);
        look::LabelButton(card, "Ok", ui::Place::At({0.5f, 0}, {0, 200}, {560, 220}), "close",
                          look::kGreen, {self}, [self] {
                              if (self) self->Close(false);
                          });
        AddClose(card, self);
    });
}
