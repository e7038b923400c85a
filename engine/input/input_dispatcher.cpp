/*
 * Turns the polled pointer states into handler calls. Process gives each newly pressed pointer a
 * Track, then runs Press, Move and Release on it as its state asks, and all three use UpdateEnter
 * to keep the hovered chain current. Press fixes the up, click and drag targets, which the later
 * steps reuse instead of searching again. Handlers can destroy objects or switch the dispatcher
 * off while this runs, so targets are held as handles and Send checks dropAll_ before each
 * delivery.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/input/event_routing.h"
#include "engine/input/input.h"
#include "engine/input/raycaster.h"

namespace engine {

// At 160 dpi this is 160 * 0.25 / 2.54 = 15.7, cut to 15 pixels. A negative density gives 0 as
// well.
int DragThresholdForDpi(float dpi) {
    if (dpi <= 0) return 0;
    return static_cast<int>(dpi * 0.25f / 2.54f);
}

InputDispatcher* InputDispatcher::Current(Runtime& runtime) {
    return runtime.app().Find<InputDispatcher>();
}

void InputDispatcher::OnCreate() {
    // Registers only when no dispatcher is registered yet, so a second one does not displace the
    // first. OnDestroyed likewise clears the entry only if it is its own.
    if (!runtime().app().Find<InputDispatcher>()) runtime().app().Lend<InputDispatcher>(this);
}

void InputDispatcher::OnDestroyed() {
    if (runtime().app().Find<InputDispatcher>() == this)
        runtime().app().Lend<InputDispatcher>(nullptr);
}

// Switching off drops every pointer: held ones stay silent until released (see Process).
// A handler may switch the dispatcher off mid-dispatch; the tracks then go after the loop.
void InputDispatcher::OnDisabled() {
    // Process holds an iterator into pointers_ and handlers run on a Track inside it, so clearing
    // the map here would leave both dangling.
    if (processing_)
        dropAll_ = true;
    else
        pointers_.clear();
}

void InputDispatcher::OnFrame() {
    if (const Input* input = runtime().app().Find<Input>()) Process(*input);
}

bool InputDispatcher::IsPointerOverElement(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && !it->second.data.pointerEnter.gone();
}

// The result points into the map entry and is valid only until the pointer is released or the
// dispatcher is switched off; look it up again rather than keep it.
const PointerEventData* InputDispatcher::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

template <class H, class Fn>
void InputDispatcher::Send(const Handle<SceneObject>& target, Fn&& fn) {
    if (!dropAll_) SendToHandlers<H>(target, fn);
}

Handle<SceneObject> InputDispatcher::FindHit(Vec2 point) {
    return FindTopmostTarget(runtime(), point);
}

void InputDispatcher::Process(const Input& input) {
    std::set<int> present;
    for (const PointerState& p : input.pointers()) present.insert(p.id);
    std::erase_if(ignored_, [&](int id) { return !present.count(id); });
    processing_ = true;
    dropAll_ = false;
    for (const PointerState& p : input.pointers()) {
        if (dropAll_) break;
        if (ignored_.count(p.id)) {
            // Forgetting the id on release lets a new press of the same id in the next frame count
            // as a fresh one.
            if (p.releasedThisFrame) ignored_.erase(p.id);
            continue;
        }
        auto it = pointers_.find(p.id);
        if (it == pointers_.end()) {
            // Held since before we could see its press: ignore it until it is lifted.
            if (!p.pressedThisFrame) {
                // This is also how pointers dropped by OnDisabled stay silent: their track is gone
                // and their press is past, so they land in ignored_. One that is being released
                // now is not added, or it could mute the next press of that id.
                if (!p.releasedThisFrame) ignored_.insert(p.id);
                continue;
            }
            it = pointers_.emplace(p.id, Track{}).first;
            Press(it->second, p);
        }
        // Runs in the press frame too, since the pointer may have moved after going down. A press
        // and release within one frame thus pass through Press, Move and Release in a single call.
        Move(it->second, p);
        if (p.releasedThisFrame) {
            Release(it->second, p.canceled);
            pointers_.erase(p.id);
        }
    }
    // Pointers that vanished without a release end as canceled.
    for (auto it = pointers_.begin(); it != pointers_.end() && !dropAll_;) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, true);
        it = pointers_.erase(it);
    }
    processing_ = false;
    if (dropAll_) pointers_.clear();
    dropAll_ = false;
}

void InputDispatcher::Press(Track& t, const PointerState& p) {
    PointerEventData& d = t.data;
    d.pointerId = p.id;
    d.position = d.pressPosition = p.pressPosition;
    d.delta = {};
    d.pressTime = clock().realtimeSinceStartup();
    d.eligibleForClick = true;
    d.dragging = false;

    const Handle<SceneObject> hit = FindHit(d.position);
    // Enter events go out before the down event.
    UpdateEnter(t, hit);
    Handle<SceneObject> pressed = NearestHandler<PointerDownHandler>(hit);
    d.pointerPress = pressed;
    Send<PointerDownHandler>(pressed, [&](auto& h) { h.OnPointerDown(d); });
    // Looked up after the down handlers ran, so handlers they added or removed are taken into
    // account. The up and drag targets below follow the same rule.
    t.clickTarget = NearestHandler<PointerClickHandler>(hit);
    if (pressed.gone()) d.pointerPress = t.clickTarget;
    t.upTarget = NearestHandler<PointerUpHandler>(hit);
    // One search for either kind, so begin, drag and end all go to the same object.
    d.pointerDrag = NearestHandler<BeginDragHandler, DragHandler>(hit);
}

void InputDispatcher::Move(Track& t, const PointerState& p) {
    PointerEventData& d = t.data;
    // Must be taken before position is overwritten, as it is the step since the last event.
    d.delta = p.position - d.position;
    d.position = p.position;
    // Elements may move under a still pointer, so the topmost one is looked up every frame.
    UpdateEnter(t, FindHit(d.position));
    // Without a drag target the pointer never starts dragging, so it stays eligible for a click
    // however far it travels.
    if (d.delta == Vec2{} || d.pointerDrag.gone()) return;

    // The straight distance from the press counts, not the path. With a threshold of 10, a move by
    // (6, 8) is exactly 10 and starts nothing; (8, 9) is about 12 and does.
    if (!d.dragging && (d.position - d.pressPosition).Length() > dragThreshold) {
        if (!t.upTarget.gone() && !(t.upTarget == d.pointerDrag)) {
            // A drag taken over by a parent (a scroll view) releases the pressed control.
            Send<PointerUpHandler>(t.upTarget, [&](auto& h) { h.OnPointerUp(d); });
            // Cleared so that Release does not send a second up to the same object.
            t.upTarget.Reset();
            d.pointerPress.Reset();
        }
        d.dragging = true;
        d.eligibleForClick = false;
        Send<BeginDragHandler>(d.pointerDrag, [&](auto& h) { h.OnBeginDrag(d); });
    }
    if (d.dragging) {
        Send<DragHandler>(d.pointerDrag, [&](auto& h) { h.OnDrag(d); });
    }
}

void InputDispatcher::Release(Track& t, bool canceled) {
    PointerEventData& d = t.data;
    Send<PointerUpHandler>(t.upTarget, [&](auto& h) { h.OnPointerUp(d); });
    // Evaluated after the up handlers, so a click target they destroyed gets no click.
    // pointerEnter is whatever the last Move found under the pointer.
    const bool overSame = !t.clickTarget.gone() &&
                          NearestHandler<PointerClickHandler>(d.pointerEnter) == t.clickTarget;
    if (!canceled && d.eligibleForClick && overSame) {
        Send<PointerClickHandler>(t.clickTarget, [&](auto& h) { h.OnPointerClick(d); });
    }
    // A canceled pointer still gets its up and end drag; only the click is withheld, so handlers
    // can undo their pressed or dragged state.
    if (d.dragging) {
        Send<EndDragHandler>(d.pointerDrag, [&](auto& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    UpdateEnter(t, {});
}

void InputDispatcher::UpdateEnter(Track& t, const Handle<SceneObject>& hit) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = hit.get(); o; o = o->parent()) chain.emplace_back(o);
    const auto contains = [](const std::vector<Handle<SceneObject>>& list,
                             const Handle<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // The new chain is stored before any event goes out, so handlers see the updated pointerEnter.
    // Going from icon, button, panel to label, panel sends exit to icon and button, then enter to
    // label; the shared panel hears nothing.
    std::vector<Handle<SceneObject>> previous = std::move(t.entered);
    t.entered = chain;
    t.data.pointerEnter = hit;
    // Leaf first, up to (not including) the part both chains share.
    for (const Handle<SceneObject>& o : previous)
        if (!o.gone() && !contains(chain, o)) {
            Send<PointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(t.data); });
        }
    for (const Handle<SceneObject>& o : chain)
        if (!o.gone() && !contains(previous, o)) {
            Send<PointerEnterHandler>(o, [&](auto& h) { h.OnPointerEnter(t.data); });
        }
}

}  // namespace engine
