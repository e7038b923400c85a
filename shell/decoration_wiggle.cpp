/*
 * Lets a decoration wiggle when touched: WiggleOnTouch gives the button an animator holding the
 * clip from WiggleClip, and each click fires it by its trigger name.
 */
#include "shell/decoration_wiggle.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "shell/focus_targets.h"

namespace ui {

namespace {

constexpr const char* kTrigger = "Trigger";

}  // namespace

engine::AnimationClip WiggleClip() {
    using engine::Keyframe;
    engine::AnimationClip clip;
    // Swings to -16, 12 and -6, smaller each time, then to 0; both tracks are back at their
    // starting value at 0.8, so nothing is left turned or swollen.
    clip.tracks.push_back(
        {engine::AnimatedProperty::RotationZ,
         engine::AnimationCurve({Keyframe{0, 0}, Keyframe{0.12f, -16}, Keyframe{0.3f, 12},
                                 Keyframe{0.5f, -6}, Keyframe{0.8f, 0}})});
    clip.tracks.push_back({engine::AnimatedProperty::Scale,
                           engine::AnimationCurve({Keyframe{0, 1}, Keyframe{0.15f, 1.18f},
                                                   Keyframe{0.45f, 0.95f}, Keyframe{0.8f, 1}})});
    return clip;
}

void WiggleOnTouch(engine::Button& decoration, std::function<void()> touched) {
    // A plaything for fingers: keys and switches step over it to the controls.
    decoration.object().AddBehaviour<NotFocusable>();
    auto& animator = decoration.object().AddBehaviour<engine::Animator>();
    animator.SetClip(kTrigger, WiggleClip());
    engine::Handle<engine::Animator> anim(&animator);
    decoration.onClick.Add([touched = std::move(touched), anim] {
        if (touched) touched();
        // touched may have destroyed the decoration, so the handle is tested only after it ran.
        if (anim) anim->SetTrigger(kTrigger);
    });
}

}  // namespace ui
