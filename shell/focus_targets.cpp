/*
 * Finds what can be focused by following a tap's own path: the topmost element at a point, then
 * the nearest handler from there upwards. CollectFocusTargets takes one snapshot of the raycast
 * targets, maps each element to its handler, and keeps a handler, or the parts it offers, when the
 * tap point leads back to that same handler. Controls scrolled out of sight fail that test and get
 * a second one, made at the middle of their scroll view.
 */
#include "shell/focus_targets.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/event_routing.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_frame.h"

namespace {

// The handle goes with the raw pointer to tell whether the object still exists, and is asked
// before the pointer is used.
struct Hittable {
    engine::RaycastTarget* target;
    engine::Handle<engine::SceneObject> object;
};

engine::Handle<engine::SceneObject> TappedBy(const engine::Handle<engine::SceneObject>& hit) {
    return engine::NearestHandler<engine::PointerClickHandler, engine::PointerDownHandler>(hit);
}

engine::Handle<engine::SceneObject> TopmostAt(const std::vector<Hittable>& topmostFirst,
                                              engine::Vec2 point) {
    // The first element hit ends the search even if it handles nothing, so a plain picture lying
    // over a button hides the button unless it belongs to it.
    for (const Hittable& h : topmostFirst)
        if (!h.object.gone() && h.target->HitTest(point)) return h.object;
    return {};
}

// What a tap at the point reaches: the nearest handler above the topmost element there.
engine::Handle<engine::SceneObject> TapReaches(const std::vector<Hittable>& topmostFirst,
                                               engine::Vec2 point) {
    return TappedBy(TopmostAt(topmostFirst, point));
}

// The ancestor counts as within itself; a null object, as when nothing was hit, is within nothing.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// The cast goes by dynamic type, so it also finds interfaces such as FocusPartsSource that do not
// derive from Behaviour. Behaviours that are not live are passed over.
template <class T>
const T* FindBehaviour(const engine::SceneObject& object) {
    for (const auto& b : object.behaviours())
        if (b->live())
            if (const auto* t = dynamic_cast<const T*>(b.get())) return t;
    return nullptr;
}

}  // namespace

engine::ScrollView* ScrollViewAbove(const engine::SceneObject& object) {
    // Starts at the parent, so a scroll view is not held by itself; one that is not live is
    // skipped and the climb goes on.
    for (const engine::SceneObject* o = object.parent(); o; o = o->parent())
        if (auto* scroll = o->GetBehaviour<engine::ScrollView>(); scroll && scroll->live())
            return scroll;
    return nullptr;
}

engine::RectF ScreenRectOf(engine::Runtime& runtime, const engine::SceneObject& object) {
    const auto* rect = FindBehaviour<engine::RectTransform>(object);
    const auto* camera = runtime.app().Find<engine::Camera>();
    if (!rect || !camera) return {};
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Both extremes start at a real corner, then widen over all four, so a turned rectangle gets
    // the upright box around it.
    engine::Vec2 lo = camera->WorldToScreenPoint(corners[0]), hi = lo;
    for (const engine::Vec3& c : corners) {
        const engine::Vec2 p = camera->WorldToScreenPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The targets come in the order their handlers are first met, topmost first, which is not the
// reading order; a handler's parts stay in the order it gave them.
std::vector<FocusTarget> CollectFocusTargets(engine::Runtime& runtime) {
    std::vector<Hittable> topmostFirst;
    engine::ForEachRaycastTargetTopmostFirst(
        runtime, [&](engine::RaycastTarget& target, engine::Behaviour& b) {
            topmostFirst.push_back({&target, engine::Handle<engine::SceneObject>(&b.object())});
            return true;
        });
    const auto* input = runtime.app().Find<engine::Input>();
    const engine::RectF screen{0, 0, input ? float(input->screenWidth()) : 0,
                               input ? float(input->screenHeight()) : 0};

    std::vector<engine::Handle<engine::SceneObject>> seen;
    std::vector<FocusTarget> targets;
    const auto* camera = runtime.app().Find<engine::Camera>();
    // Scrolled out of its view, a control counts while the view can be reached: the focus
    // scrolls it in.
    const auto scrolledAway = [&](const FocusTarget& t) {
        const engine::ScrollView* scroll = ScrollViewAbove(*t.object);
        const auto view = scroll ? scroll->ViewBounds() : std::nullopt;
        if (!view || !camera) return false;
        const engine::Vec2 middle = camera->WorldToScreenPoint(
            {(view->xMin + view->xMax) / 2, (view->yMin + view->yMax) / 2, 0});
        // Only x is compared: the control may be any distance above or below the view, but must
        // lie within its width.
        const float x = camera->ScreenToWorldPoint(t.tapAt).x;
        // The view's middle must be on screen with something of the view on top there, so a popup
        // covering that point also rules out the controls scrolled away beneath it.
        return x >= view->xMin && x <= view->xMax && screen.Contains(middle) &&
               IsWithin(TopmostAt(topmostFirst, middle).get(), scroll->object());
    };
    const auto reachable = [&](const FocusTarget& t) {
        // A part numbered 0 or more gets no second chance by scrolling; its own tap point must be
        // reachable.
        return (screen.Contains(t.tapAt) && TapReaches(topmostFirst, t.tapAt) == t.object) ||
               (t.part < 0 && scrolledAway(t));
    };
    for (const Hittable& h : topmostFirst) {
        const engine::Handle<engine::SceneObject> handler = TappedBy(h.object);
        if (handler.gone() || std::find(seen.begin(), seen.end(), handler) != seen.end()) continue;
        // Several elements, such as a button's picture and its label, can lead to one handler. It
        // is noted before the checks below, so a rejected handler is not tried again.
        seen.push_back(handler);
        if (FindBehaviour<NotFocusable>(*handler)) continue;
        if (const auto* source = FindBehaviour<FocusPartsSource>(*handler)) {
            std::vector<FocusTarget> parts;
            source->AddFocusParts(parts);
            for (FocusTarget& part : parts) {
                // Set before the test, since reachable() compares the handler a tap finds with
                // this field.
                part.object = handler;
                if (reachable(part)) targets.push_back(part);
            }
            // The whole object is not offered instead, even when none of its parts can be reached.
            continue;
        }
        FocusTarget whole;
        whole.object = handler;
        whole.rect = ScreenRectOf(runtime, *handler);
        whole.tapAt = whole.rect.center();
        // An empty rectangle also stands for a missing RectTransform or camera, so those handlers
        // drop out here.
        if (whole.rect.width > 0 && whole.rect.height > 0 && reachable(whole))
            targets.push_back(whole);
    }
    return targets;
}
