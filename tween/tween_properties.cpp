/*
 * Reads a tweenable property off a scene object and writes a blended value back, choosing by
 * Property both the accessor and the Value kind it needs. The getter's result can serve as the
 * start value of a later blend, so for each property its kind has to match the one the setter
 * unpacks. Nothing is remembered between calls: the caller keeps start and end and passes them
 * with the eased factor each time. A wrong kind or a missing behaviour makes a write do nothing,
 * without an error.
 */
#include "tween/tween_properties.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_text.h"

namespace tween {
namespace {

using engine::Color;
using engine::Quat;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Null when the variant holds another kind; there is no conversion, so a Vec2 end given for a Vec3
// property reads as null.
template <class T>
const T* As(const Value& v) {
    return std::get_if<T>(&v);
}

// The factor is not clamped, so a curve that passes 1 overshoots: from 0 to 10 at 1.1 gives 11.
Vec3 Blend(Vec3 a, Vec3 b, float e) {
    return a + (b - a) * e;
}
Vec2 Blend(Vec2 a, Vec2 b, float e) {
    return a + (b - a) * e;
}
// Colors and rotations never leave the segment between start and end.
Color BlendClamped(Color a, Color b, float e) {
    // At a factor of 1.1 this gives the end color itself, where Blend would go past it.
    return engine::Lerp(a, b, engine::Clamp01(e));
}
Quat BlendClamped(Quat a, Quat b, float e) {
    return engine::Lerp(a, b, engine::Clamp01(e));
}

// Euler tweens blend the two orientations, not the three angles one by one.
Quat BlendEuler(const Value& start, const Value& end, float e, bool& ok) {
    const Vec3* s = As<Vec3>(start);
    const Vec3* t = As<Vec3>(end);
    // When ok is false the returned rotation is only a filler, so callers must test ok before
    // applying it.
    ok = s && t;
    return ok ? BlendClamped(Quat::FromEuler(*s), Quat::FromEuler(*t), e) : Quat{};
}

}  // namespace

Value GetPropertyValue(SceneObject& target, Property property) {
    switch (property) {
        case Property::position:
        case Property::followTarget:
        case Property::copyTargetValue:
            return target.position();
        case Property::localPosition:
            return target.localPosition();
        case Property::rotation:
            return target.rotation();
        case Property::localRotation:
            return target.localRotation();
        case Property::eulerAngles:
            return target.eulerAngles();
        case Property::localEulerAngles:
            return target.localEulerAngles();
        case Property::localScale:
            return target.localScale();
        case Property::uiTextColor: {
            auto* text = target.GetBehaviour<engine::UIText>();
            // The fallback keeps the Color kind; the setter looks for the text again and writes
            // nothing without one.
            return text ? text->color() : Color::White();
        }
        case Property::anchoredPosition: {
            auto* rect = target.GetBehaviour<engine::RectTransform>();
            return rect ? rect->anchoredPosition() : Vec2{};
        }
        case Property::sizeOffset: {
            auto* rect = target.GetBehaviour<engine::RectTransform>();
            return rect ? rect->sizeOffset() : Vec2{};
        }
        case Property::groupAlpha: {
            auto* group = target.GetBehaviour<engine::CanvasGroup>();
            return group ? group->alpha : 1.0f;
        }
        case Property::spriteColor: {
            auto* sprite = target.GetBehaviour<engine::SpriteRenderer>();
            return sprite ? sprite->color() : Color::White();
        }
    }
    // Reached only by a number outside the enum, for which the setter has no case either.
    return 0.0f;
}

// Both values must hold the property's kind, or the target stays as it was. A factor of 0 gives
// the start and 1 the end.
void SetPropertyValue(SceneObject& target, Property property, const Value& start, const Value& end,
                      float e) {
    switch (property) {
        case Property::position:
        // Needs a Vec3 end, like position: an object handle here would move nothing. Only
        // followTarget reads a handle.
        case Property::copyTargetValue:
            if (auto* s = As<Vec3>(start), *t = As<Vec3>(end); s && t)
                target.SetPosition(Blend(*s, *t, e));
            break;
        case Property::localPosition:
            if (auto* s = As<Vec3>(start), *t = As<Vec3>(end); s && t)
                target.SetLocalPosition(Blend(*s, *t, e));
            break;
        case Property::rotation:
            if (auto* s = As<Quat>(start), *t = As<Quat>(end); s && t)
                target.SetRotation(BlendClamped(*s, *t, e));
            break;
        case Property::localRotation:
            if (auto* s = As<Quat>(start), *t = As<Quat>(end); s && t)
                target.SetLocalRotation(BlendClamped(*s, *t, e));
            break;
        // Angles of 0 and 360 about one axis are the same orientation, so a tween between them
        // makes no full turn.
        case Property::eulerAngles: {
            bool ok = false;
            Quat q = BlendEuler(start, end, e, ok);
            if (ok) target.SetRotation(q);
            break;
        }
        case Property::localEulerAngles: {
            bool ok = false;
            Quat q = BlendEuler(start, end, e, ok);
            if (ok) target.SetLocalRotation(q);
            break;
        }
        // Same blend as eulerAngles, but applied relative to the parent.
        case Property::localScale:
            // Overshoot can flip the sign: from 1 to 0 at 1.1 gives a scale of -0.1.
            if (auto* s = As<Vec3>(start), *t = As<Vec3>(end); s && t)
                target.SetLocalScale(Blend(*s, *t, e));
            break;
        case Property::uiTextColor:
            if (auto* s = As<Color>(start), *t = As<Color>(end); s && t)
                if (auto* text = target.GetBehaviour<engine::UIText>())
                    text->SetColor(BlendClamped(*s, *t, e));
            break;
        case Property::anchoredPosition:
            if (auto* s = As<Vec2>(start), *t = As<Vec2>(end); s && t)
                if (auto* rect = target.GetBehaviour<engine::RectTransform>())
                    rect->SetAnchoredPosition(Blend(*s, *t, e));
            break;
        case Property::sizeOffset:
            if (auto* s = As<Vec2>(start), *t = As<Vec2>(end); s && t)
                if (auto* rect = target.GetBehaviour<engine::RectTransform>())
                    rect->SetSizeOffset(Blend(*s, *t, e));
            break;
        case Property::groupAlpha:
            // Plain float arithmetic, also unclamped: from 0.2 to 1 at 0.5 gives 0.6.
            if (auto* s = As<float>(start), *t = As<float>(end); s && t)
                if (auto* group = target.GetBehaviour<engine::CanvasGroup>())
                    group->alpha = *s + (*t - *s) * e;
            break;
        case Property::spriteColor:
            if (auto* s = As<Color>(start), *t = As<Color>(end); s && t)
                if (auto* sprite = target.GetBehaviour<engine::SpriteRenderer>())
                    sprite->SetColor(BlendClamped(*s, *t, e));
            break;
        // The end is looked up on every call, so the path bends towards wherever the followed
        // object is now. With start x 0 and factor 0.5, an object at x 10 gives 5; once it has
        // moved to 20, the same factor gives 10.
        case Property::followTarget: {
            auto* s = As<Vec3>(start);
            auto* followed = As<engine::Handle<SceneObject>>(end);
            // The handle is tested before it is dereferenced; if it is empty, the target keeps its
            // last position.
            if (s && followed && *followed)
                target.SetPosition(Blend(*s, (*followed)->position(), e));
            break;
        }
    }
}

}  // namespace tween
