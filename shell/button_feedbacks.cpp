#include "shell/button_feedbacks.h"

#include "engine/core/scene_object.h"

void ButtonFeedbacks::ScaleTo(float scale, float duration) {
    // Only one tween may drive the scale, or a quick second press would fight the release.
    if (tween && !tween->removed()) tween->End(false, false);
    tween = NightTween::Create(&object(), duration, NT::Property::localScale,
                               engine::Vec3(scale, scale, scale), NT::EaseType::Linear);
}

void ButtonFeedbacks::OnPointerDown(engine::PointerEventData&) {
    _over = true;
    ScaleTo(0.9f, 0.05f);
}

void ButtonFeedbacks::OnPointerExit(engine::PointerEventData&) {
    _over = false;
    ScaleTo(1, 0.1f);
}

void ButtonFeedbacks::OnPointerUp(engine::PointerEventData&) {
    if (!_over) return;
    ScaleTo(1, 0.05f);
    _over = false;
}
