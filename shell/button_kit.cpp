/*
 * Builds buttons by adding parts to a plain one: BackButton calls PushButton, which calls GiveFeel
 * for the shrinking and the sound, and then TakeBackKey for the device's key. Listeners are added
 * in the order they should run, the sound before the action.
 */
#include "shell/button_kit.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "shell/btn_return_event.h"
#include "shell/button_feedbacks.h"
#include "shell/button_sounds.h"
#include "shell/reading_direction.h"

namespace ui {

void GiveFeel(engine::Button& button, engine::Handle<UIBehaviour> soundOwner, ClickSound sound) {
    // A second call adds no second shrink but does add another sound listener, so call this once
    // per button.
    if (!button.object().GetBehaviour<ButtonFeedbacks>())
        button.object().AddBehaviour<ButtonFeedbacks>();
    if (sound == ClickSound::None) return;
    button.onClick.Add([soundOwner, sound] {
        // The sound needs the owner's runtime; once the owner is gone, the button is silent.
        if (!soundOwner) return;
        if (sound == ClickSound::Back)
            PlayBackSound(soundOwner->runtime());
        else
            PlayClickSound(soundOwner->runtime());
    });
}

void TakeBackKey(engine::Button& button) {
    if (!button.object().GetBehaviour<BtnReturnEvent>())
        button.object().AddBehaviour<BtnReturnEvent>();
}

engine::Button& PushButton(engine::SceneObject& parent, std::string name, const Place& place,
                           const std::string& spritePath, engine::Handle<UIBehaviour> soundOwner,
                           ClickSound sound, std::function<void()> onClick) {
    // No action is handed over here: it is added after GiveFeel, so the sound starts before an
    // action that may remove the owner.
    engine::Button& button = Button(parent, std::move(name), place, spritePath, nullptr);
    GiveFeel(button, std::move(soundOwner), sound);
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

engine::Button& BackButton(engine::SceneObject& screen, engine::Handle<UIBehaviour> owner,
                           std::function<void()> onClick) {
    // In a right-to-left language the way back is the top-right corner.
    const bool mirrored = ScreensMirror();
    // The x offset changes sign with the corner. The centre lies kEdge + 110 in, which leaves
    // kEdge beside the 220-wide button.
    engine::Button& button =
        PushButton(screen, "BackButton",
                   Place::At({mirrored ? 1.0f : 0.0f, 1},
                             {mirrored ? -kCornerInset : kCornerInset, -kCornerInset},
                             {kCornerButton, kCornerButton}),
                   "ui/common/btn_back", std::move(owner), ClickSound::Back, std::move(onClick));
    // Its arrow points the way back: to the right there.
    if (auto* image = button.object().GetBehaviour<engine::UIImage>()) image->SetMirrored(mirrored);
    TakeBackKey(button);
    return button;
}

}  // namespace ui
