/*
 * Turns a release of the back key into a click on this object's button, provided the button is
 * interactable and CheckParents agrees.
 */
#include "shell/btn_return_event.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "shell/back_key.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

void BtnReturnEvent::OnFrame() {
    if (!BackKeyReleasedWithInputOn(runtime())) return;
    if (!CheckParents()) return;
    engine::Button* button = object().GetBehaviour<engine::Button>();
    if (button && button->interactable) button->onClick.Invoke();
}

bool BtnReturnEvent::CheckParents() const {
    if (ScreenController::ActivePopups(runtime()).empty()) return true;
    // The nearest screen or popup upwards decides: with a popup open, a screen refuses and a popup
    // agrees only while Active.
    for (const engine::SceneObject* o = &object(); o; o = o->parent()) {
        if (o->GetBehaviour<BasicScreen>()) return false;
        if (const BasicPopup* popup = o->GetBehaviour<BasicPopup>())
            return popup->currentState() == BasicPopup::PopupState::Active;
    }
    return true;
}
