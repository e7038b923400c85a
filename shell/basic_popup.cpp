/*
 * Runs a popup's life as a small state machine over a stack shared with the other popups, newest
 * at the back. Init, Activate, Deactivate and Close set the wanted state and keep the stack in
 * order. OnFrame sees that the wanted state differs from the current one and calls Animate, which
 * slides or fades the popup; AnimateFinish then makes the state just animated to the current one.
 * Init has to come before the first frame, or OnFirstFrame destroys the popup.
 */
#include "shell/basic_popup.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "shell/calm_motion.h"

namespace {

using PopupList = ScreenController::PopupList;

void RemoveFromStack(BasicPopup* p) {
    auto& list = ScreenController::ActivePopups(p->runtime());
    auto it = std::find_if(list.begin(), list.end(),
                           [p](const engine::Handle<BasicPopup>& h) { return h.Is(p); });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void BasicPopup::Init(ScreenController* owner) {
    screenController = owner;
    init_ = true;
    ScreenController::ActivePopups(runtime()).emplace_back(this);
    currentState_ = PopupState::Inactive;
    animating = false;
    // The popup waits at the up mark, so that its first slide starts from there.
    if (auto* up = owner->ScreenDirection(ScreenController::Direction::up))
        object().SetPosition(up->position());
    Activate();
}

void BasicPopup::Activate() {
    // Closed is final: a popup on its way out can't be woken again.
    if (targetState == PopupState::Closed) return;
    targetState = PopupState::Active;
    RemoveFromStack(this);
    ScreenController::ActivePopups(runtime()).emplace_back(this);
    // A copy, since Deactivate is virtual and an override may change the live list during the
    // loop.
    const PopupList copy = ScreenController::ActivePopups(runtime());
    for (const auto& h : copy)
        if (h && !h.Is(this)) h->Deactivate(true);
}

void BasicPopup::Deactivate(bool skipActiveCheck) {
    if (targetState == PopupState::Closed) return;
    targetState = PopupState::Inactive;
    if (!skipActiveCheck) FindNextPopup();
}

void BasicPopup::Close(bool skipActiveCheck) {
    targetState = PopupState::Closed;
    RemoveFromStack(this);
    if (!skipActiveCheck) FindNextPopup();
    onClose.Invoke();
}

void BasicPopup::CloseAll() {
    // The other popups only get their target here: each meets it in its own OnFrame and runs Close
    // itself, while the onClose below is this popup's.
    for (const auto& h : ScreenController::ActivePopups(runtime()))
        if (h) h->targetState = PopupState::Closed;
    ScreenController::ActivePopups(runtime()).clear();
    onClose.Invoke();
}

void BasicPopup::SpawnPopup(const std::string& popupName) {
    if (screenController) screenController->CreatePopup(popupName);
}

void BasicPopup::FindNextPopup() {
    const PopupList& list = ScreenController::ActivePopups(runtime());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->targetState == PopupState::Active) return;
    // Copied because Activate reorders the live list. With A and B inactive in that order, B, the
    // newer, wakes and A stays parked.
    const PopupList copy = list;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (*it && !it->Is(this) && (*it)->targetState == PopupState::Inactive) {
            (*it)->Activate();
            return;
        }
}

void BasicPopup::OnFrame() {
    // A target changed in mid-slide waits: AnimateFinish stores the state the slide was started
    // for, so a popup closed while coming in first arrives as Active and leaves on a later frame.
    if (currentState_ == targetState || animating) return;
    switch (targetState) {
        case PopupState::Active:
            Activate();
            break;
        case PopupState::Closed:
            Close(false);
            break;
        case PopupState::Inactive:
            Deactivate(false);
            break;
    }
    Animate();
}

void BasicPopup::Animate() {
    animating = true;
    targetAnimation = targetState;
    ScreenController* controller = screenController.get();
    if (!controller) return;
    engine::SceneObject* end = nullptr;
    tween::EaseType ease;
    float duration;
    if (targetAnimation == PopupState::Active) {
        object().SetAsLastSibling();
        end = controller->ScreenDirection(ScreenController::Direction::center);
        ease = tween::EaseType::BackEaseOut;
        duration = animationSecondsIn();
    } else {
        end = controller->ScreenDirection(ScreenController::Direction::up);
        ease = tween::EaseType::QuadEaseIn;
        duration = animationSecondsOut();
    }
    engine::Handle<BasicPopup> self(this);
    // Without a mark the popup animates to where it already is, so AnimateFinish still runs and
    // clears animating.
    const engine::Vec3 to = end ? end->position() : object().position();
    if (runtime().calm()) {
        Fade(targetAnimation == PopupState::Active, to);
    } else {
        tween::Config c = tween::NewConfig();
        c.Property(tween::Property::position, to).Ease(ease).OnFinish([self] {
            if (self) self->AnimateFinish();
        });
        animationInstance = tween::Start(&object(), duration, c);
    }
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(animationInstance));
}

void BasicPopup::Fade(bool in, engine::Vec3 to) {
    engine::CanvasGroup* group = object().GetBehaviour<engine::CanvasGroup>();
    if (!group) group = &object().AddBehaviour<engine::CanvasGroup>();
    // Coming in, the popup is in its place at once and shows itself; going, it fades where it
    // is and then moves where a slide would have left it.
    if (in) {
        object().SetPosition(to);
        group->alpha = 0;
    }
    engine::Handle<BasicPopup> self(this);
    tween::Config c = tween::NewConfig();
    c.Property(tween::Property::groupAlpha, in ? 1.0f : 0.0f)
        .Ease(tween::EaseType::Linear)
        .OnFinish([self, in, to] {
            if (!self) return;
            if (!in) {
                self->object().SetPosition(to);
                // Full alpha again once it has moved away, or a later slide in would bring back an
                // invisible popup.
                if (auto* g = self->object().GetBehaviour<engine::CanvasGroup>()) g->alpha = 1;
            }
            self->AnimateFinish();
        });
    animationInstance = tween::Start(&object(), kCalmFadeSeconds, c);
}

void BasicPopup::AnimateFinish() {
    animating = false;
    currentState_ = targetAnimation;
    // Only Closed destroys; an Inactive popup stays alive, ready for FindNextPopup.
    if (currentState_ == PopupState::Closed) engine::Destroy(object());
}

void BasicPopup::OnFirstFrame() {
    if (!screenController) engine::Destroy(object());
}

void BasicPopup::OnDestroyed() {
    // Covers a popup destroyed without Close, whose handle would otherwise stay in the stack.
    RemoveFromStack(this);
    UIBehaviour::OnDestroyed();
}
