/*
 * Builds screens and popups from named templates, dims what lies behind popups and switches input
 * off while a lock is held. OnCreate registers the controller with the app, which is how the
 * static lock functions find it, and clears leftover children; OnFirstFrame then builds Home. From
 * there OnFrame keeps input and dimmer in step with the lock list and the popup list. The popup
 * list belongs to the app and is only read here, to drive the dimmer.
 */
#include "shell/screen_controller.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/ui/ui_image.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"

namespace {

// A type of its own, so the app can look the list up by type and ActivePopups needs no controller.
struct PopupStack {
    ScreenController::PopupList popups;
};

const engine::TemplateRef* FindTemplate(const std::vector<engine::TemplateRef>& list,
                                        const std::string& name) {
    // Empty entries are skipped and the first template of that name wins. The pointer returned
    // points into the list, so it holds only while the list is unchanged.
    for (const auto& t : list)
        if (t && t->name() == name) return &t;
    return nullptr;
}

}  // namespace

ScreenController* ScreenController::Of(engine::Runtime& runtime) {
    return runtime.app().Find<ScreenController>();
}

ScreenController::PopupList& ScreenController::ActivePopups(engine::Runtime& runtime) {
    return runtime.app().Get<PopupStack>().popups;
}

engine::InputDispatcher* ScreenController::FindDispatcher() const {
    return engine::InputDispatcher::Current(runtime());
}

void ScreenController::OnCreate() {
    runtime().app().Lend(this);
    // A dispatcher already set on the field stays when there is no current one.
    if (auto* current = FindDispatcher()) inputDispatcher = current;
    if (inputDispatcher) {
        const engine::Device* device = runtime().app().Find<engine::Device>();
        // Without a device the threshold is 0. At 160 dots per inch it is 160 * 0.25 / 2.54 =
        // 15.7, cut to 15.
        const float dpi = device ? device->dpi : 0;
        // A quarter of a centimetre.
        inputDispatcher->dragThreshold = static_cast<float>(static_cast<int>(dpi * 0.25f / 2.54f));
    }
    UIBehaviour::OnCreate();
    // The image's alpha at start is remembered as full dimness, before StepDimmer begins to change
    // it.
    if (popupDimmerImage) popupDimmerAlpha = popupDimmerImage->color().a;
    // Screens and popups left under the controller never survive start-up.
    for (auto* s : object().GetBehavioursInChildren<BasicScreen>(true))
        engine::Destroy(s->object());
    for (auto* p : object().GetBehavioursInChildren<BasicPopup>(true)) engine::Destroy(p->object());
}

void ScreenController::OnFirstFrame() {
    // Asked again, since the current dispatcher may have been set or replaced after OnCreate.
    if (auto* current = FindDispatcher()) inputDispatcher = current;
    BasicScreen* home = CreateScreen("Home", object().position());
    SetCurrentScreen(home);
    // Invoked by hand, so listeners waiting for the end of the animation in also run for the first
    // screen. Without a "Home" template there is no current screen, yet homeShown still fires.
    if (home) home->finishedAnimationIn.Invoke();
    homeShown.Invoke();
}

void ScreenController::OnFrame() {
    // An owner destroyed without releasing its lock would otherwise keep input off for good.
    DropGoneLocks();
    SetInputEnabled(inputLocks.empty());
    StepDimmer();
}

void ScreenController::StepDimmer() {
    if (!popupDimmer || !popupDimmer->activeSelf() || !popupDimmerImage) return;
    engine::Color c = popupDimmerImage->color();
    // Twice the full alpha per second, so a whole fade takes half a second whatever the dimness.
    const float r = clock().deltaTime() * popupDimmerAlpha * 2;
    if (ActivePopups(runtime()).empty()) {
        c.a = engine::MoveTowards(c.a, 0, r);
        // The dimmer stays active until it is fully clear. A popup opened during the fade out
        // finds it active, and it darkens again from where it was.
        if (c.a == 0) {
            popupDimmer->SetAsFirstSibling();
            popupDimmer->SetActive(false);
        }
    } else {
        c.a = engine::MoveTowards(c.a, popupDimmerAlpha, r);
    }
    popupDimmerImage->SetColor(c);
}

BasicScreen* ScreenController::currentScreen() const {
    return currentScreen_.get();
}
void ScreenController::SetCurrentScreen(BasicScreen* screen) {
    currentScreen_ = screen;
}

BasicScreen* ScreenController::CreateScreen(const std::string& targetName, engine::Vec3 position,
                                            ScreenArgs args) {
    const engine::TemplateRef* t = FindTemplate(screenTemplates, targetName);
    if (!t) return nullptr;
    // The arguments are there before the screen's tree is born, so its parts read them as they
    // build themselves.
    engine::SceneObject& copy =
        (*t)->Instantiate(&object(), position, object().rotation(), [&](engine::SceneObject& made) {
            if (auto* screen = made.GetBehaviour<BasicScreen>()) screen->args = args;
        });
    copy.SetPosition(position);
    copy.SetName(targetName);
    BasicScreen* screen = copy.GetBehaviour<BasicScreen>();
    // Init comes after the tree is built, so parts that need the controller cannot count on it
    // while they are being created; the arguments above are already there.
    if (screen) screen->Init(this);
    return screen;
}

BasicPopup* ScreenController::CreatePopup(const std::string& targetName) {
    const engine::TemplateRef* t = FindTemplate(popupTemplates, targetName);
    if (!t) return nullptr;
    // Done before the copy is made, because moving the dimmer to the end afterwards could put it
    // over the new popup. With a popup already open, the dimmer is left where it is.
    if (ActivePopups(runtime()).empty() && popupDimmer && !popupDimmer->activeSelf()) {
        popupDimmer->SetActive(true);
        popupDimmer->SetAsLastSibling();
    }
    engine::SceneObject& copy =
        (*t)->Instantiate(&object(), object().position(), object().rotation());
    copy.SetName(targetName);
    BasicPopup* popup = copy.GetBehaviour<BasicPopup>();
    if (popup) popup->Init(this);
    return popup;
}

void ScreenController::ChangeScreen(ScreenExit exit) {
    if (BasicScreen* screen = currentScreen()) screen->ChangeScreen(exit);
}

void ScreenController::ChangeScreen(ScreenExit exit, const ScreenArgs& next) {
    // The current screen carries out the change; without one the call does nothing.
    if (BasicScreen* screen = currentScreen()) screen->ChangeScreen(exit, next);
}

engine::SceneObject* ScreenController::ScreenDirection(Direction dir) const {
    switch (dir) {
        case Direction::right:
            return rightScreenPosition.get();
        case Direction::up:
            return upScreenPosition.get();
        case Direction::down:
            return downScreenPosition.get();
        case Direction::left:
            return leftScreenPosition.get();
        default:
            return centerScreenPosition.get();
    }
}

void ScreenController::DropGoneLocks() {
    std::erase_if(inputLocks, [](const engine::Handle<engine::Tracked>& h) { return h.gone(); });
}

void ScreenController::AddInputLock(engine::Runtime& runtime,
                                    const engine::Handle<engine::Tracked>& owner) {
    ScreenController* c = Of(runtime);
    if (!c) return;
    c->DropGoneLocks();
    // An owner may lock more than once: each call adds an entry, and each needs its own
    // RemoveInputLock.
    c->inputLocks.push_back(owner);
    // Takes effect at once instead of at the next OnFrame, so no touch slips in between.
    c->SetInputEnabled(c->inputLocks.empty());
}

void ScreenController::RemoveInputLock(engine::Runtime& runtime,
                                       const engine::Handle<engine::Tracked>& owner) {
    ScreenController* c = Of(runtime);
    if (!c) return;
    c->DropGoneLocks();
    auto it = std::find(c->inputLocks.begin(), c->inputLocks.end(), owner);
    // Takes out one entry at most; an owner that holds no lock is ignored.
    if (it != c->inputLocks.end()) c->inputLocks.erase(it);
    c->SetInputEnabled(c->inputLocks.empty());
}

bool ScreenController::inputEnabled() const {
    // With no dispatcher to switch off, input counts as enabled.
    return inputDispatcher ? inputDispatcher->enabled() : true;
}

void ScreenController::SetInputEnabled(bool enabled) {
    // OnFrame calls this every frame, so the dispatcher is told only about real changes.
    if (inputDispatcher && inputDispatcher->enabled() != enabled)
        inputDispatcher->SetEnabled(enabled);
}
