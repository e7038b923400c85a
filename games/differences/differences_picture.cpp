/*
 * Translates between the screen and fractions of one picture, in both directions. A tap becomes
 * fractions and a world point, sent out through the tapped event; a mark wanted at some fractions
 * becomes a copy of a template at the matching world point. Fading marks are run by a routine that
 * also destroys them.
 */
#include "games/differences/differences_picture.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/ui_image.h"
#include "games/differences/reference_map.h"

// With a centred pivot, a tap at local (200, -150) on an 800 x 600 picture gives the fractions
// (0.75, 0.25). Without a rectangle, a camera or an area, no event is sent.
void DifferencesPicture::OnPointerClick(engine::PointerEventData& e) {
    engine::RectTransform* rect = elementRect();
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!rect || !camera) return;
    engine::Vec2 local;
    if (!engine::ScreenPointToLocalPoint(*rect, e.position, *camera, local)) return;
    const engine::RectF r = rect->rect();
    const auto relative = differences::RelativeInRect(local, {r.width, r.height}, rect->pivot());
    if (!relative) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint(e.position);
    tapped.Invoke(*this, world, *relative);
}

engine::SceneObject* DifferencesPicture::ShowClickFeedback(
    engine::Vec2 relativePosition, const engine::TemplateRef& feedbackTemplate, bool fade) {
    engine::RectTransform* rect = elementRect();
    if (!feedbackTemplate || !rect) return nullptr;
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vec3 p = differences::PointInCorners(corners, relativePosition);
    // A sibling of the picture, drawn after it.
    engine::SceneObject& copy = feedbackTemplate->Instantiate(object().parent());
    copy.SetLocalScale({1, 1, 1});
    // Set in world space after parenting, so the parent's own placement doesn't shift the mark.
    copy.SetPosition(p);
    if (fade) {
        StartRoutine(HandleFade(engine::Handle<engine::SceneObject>(&copy), kFadeSeconds));
    } else if (auto* mark = copy.GetBehaviour<engine::UIImage>()) {
        engine::Color c = mark->color();
        c.a = 1;
        mark->SetColor(c);
    }
    // A fading copy is destroyed by its routine, so a caller that keeps it longer needs a handle.
    return &copy;
}

// Opacity follows the clock, not the number of frames: 0.5 s into a 2 s fade it is 0.75. A target
// without an image is destroyed on the first pass.
engine::Routine DifferencesPicture::HandleFade(engine::Handle<engine::SceneObject> target,
                                               float duration) {
    engine::Handle<engine::UIImage> mark(target ? target->GetBehaviour<engine::UIImage>()
                                                : nullptr);
    const float t0 = clock().time();
    float alpha = 1;
    while (true) {
        if (!mark || alpha <= 0) {
            if (target) engine::Destroy(*target);
            co_return;
        }
        // A duration of zero or less counts as finished, which avoids the division.
        const float t = duration > 0 ? (clock().time() - t0) / duration : 1;
        alpha = 1 - std::clamp(t, 0.0f, 1.0f);
        engine::Color c = mark->color();
        c.a = alpha;
        mark->SetColor(c);
        co_await engine::WaitForEndOfFrame{};
    }
}
