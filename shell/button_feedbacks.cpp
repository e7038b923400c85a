#include "shell/button_feedbacks.h"

#include "engine/core/scene_object.h"

void ButtonFeedbacks::ScaleTo(float scale, float duration) {
    // Only one tween may drive the scale, or a quick second press would fight the release.
    if (tween && !tween->removed()) tween->End(false, false);
    tween = tween::To(&object(), duration, tween::Property::localScale,
                      engine::Vec3(scale, scale, scale), tween::EaseType::Linear);
}

void ButtonFeedbacks::OnPointerDown(engine::PointerEventData&) {
    over_ = true;
    ScaleTo(0.9f * rest, 0.05f);
}

void ButtonFeedbacks::OnPointerExit(engine::PointerEventData&) {
    over_ = false;
    ScaleTo(rest, 0.1f);
}

void ButtonFeedbacks::OnPointerUp(engine::PointerEventData&) {
    if (!over_) return;
    ScaleTo(rest, 0.05f);
    over_ = false;
}
