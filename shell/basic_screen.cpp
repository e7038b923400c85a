/*
 * Replaces one full screen with another. ChangeScreen looks up the preset for an exit and passes
 * it to SlideTo, which creates the next screen, starts a slide or, with calm motion, a fade, makes
 * the new screen current and locks input. The end of the animation runs TransitionEnd on the old
 * screen, which lifts the lock and destroys that screen. Init has to run before the first frame,
 * or OnFirstFrame destroys the screen.
 */
#include "shell/basic_screen.h"

#include "audio/sound_manager.h"
#include "engine/core/asset_releaser.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "shell/calm_motion.h"

void BasicScreen::Init(ScreenController* owner) {
    screenController = owner;
    init_ = true;
}

void BasicScreen::SpawnPopup(const std::string& popupName) {
    if (screenController) screenController->CreatePopup(popupName);
}

void BasicScreen::OnFirstFrame() {
    if (!screenController) engine::Destroy(object());
}

void BasicScreen::ChangeScreen(ScreenExit exit, ScreenArgs next) {
    if (changeScreenTweenInstance && !changeScreenTweenInstance->removed()) return;
    const auto preset = screenChangePresets.find(exit);
    if (preset == screenChangePresets.end()) {
        engine::LogError("ScreenChangePreset not found.");
        return;
    }
    SlideTo(preset->second, next);
}

void BasicScreen::SlideTo(const ScreenChangePreset& preset, ScreenArgs next) {
    // Checked here too, since SlideTo can be called directly: a second change during a running one
    // would create another next screen.
    if (changeScreenTweenInstance && !changeScreenTweenInstance->removed()) return;
    ScreenController* controller = screenController.get();
    if (!controller) return;
    // A copy: the preset may belong to this screen, which the change destroys.
    const ScreenChangePreset p = preset;
    // A victory sound under the same id keeps the whoosh quiet.
    SoundManager::Of(runtime()).PlaySound("ui_transition", {.unique = object().id()});
    // The next screen enters from the side opposite to the one this screen leaves by; a missing
    // mark falls back to the controller's own position.
    engine::SceneObject* from = controller->ScreenDirection(-p.direction);
    engine::SceneObject* to = controller->ScreenDirection(p.direction);
    BasicScreen* nextScreen = controller->CreateScreen(
        p.nextScreenName, from ? from->position() : controller->object().position(), next);
    // Nothing has moved and no lock is held yet, so this screen stays and can try again.
    if (!nextScreen) {
        engine::LogError("BasicScreen not found.");
        return;
    }
    // Handles, because either screen may be gone by the time a tween finishes.
    engine::Handle<BasicScreen> nextHandle(nextScreen);
    engine::Handle<BasicScreen> self(this);
    auto arrived = [nextHandle] {
        if (nextHandle) nextHandle->finishedAnimationIn.Invoke();
    };
    auto left = [self] {
        if (self) self->TransitionEnd();
    };
    if (runtime().calm())
        FadeOver(*nextScreen, arrived, left);
    else
        Slide(*nextScreen, to ? to->position() : controller->object().position(), p, arrived, left);
    controller->SetCurrentScreen(nextScreen);
    // Held in this screen's name; TransitionEnd has to remove it with a handle to the same screen.
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    startingAnimationOut.Invoke();
}

void BasicScreen::Slide(BasicScreen& next, engine::Vec3 away, const ScreenChangePreset& preset,
                        tween::Callback arrived, tween::Callback left) {
    tween::Config in = tween::NewConfig();
    // The next screen's goal is this one's place, read before the second tween starts to move it.
    in.Property(tween::Property::position, object().position())
        .Ease(tween::EaseType::CubicEaseInOut)
        .OnFinish(std::move(arrived));
    // Only this tween is kept: it blocks a second change until it is removed.
    changeScreenTweenInstance = tween::Start(&next.object(), preset.animationSeconds(), in);
    tween::Config out = tween::NewConfig();
    out.Property(tween::Property::position, away)
        .Ease(tween::EaseType::CubicEaseInOut)
        .OnFinish(std::move(left));
    tween::Start(&object(), preset.animationSeconds(), out);
}

void BasicScreen::FadeOver(BasicScreen& next, tween::Callback arrived, tween::Callback left) {
    // The next screen comes in where this one is, over it, and this one goes once it is hidden.
    next.object().SetPosition(object().position());
    engine::CanvasGroup* group = next.object().GetBehaviour<engine::CanvasGroup>();
    if (!group) group = &next.object().AddBehaviour<engine::CanvasGroup>();
    group->alpha = 0;
    tween::Config in = tween::NewConfig();
    in.Property(tween::Property::groupAlpha, 1.0f)
        .Ease(tween::EaseType::Linear)
        .OnFinish([arrived = std::move(arrived), left = std::move(left)] {
            // One tween serves both callbacks; left comes last because it destroys this screen,
            // which stays in place beneath until then.
            arrived();
            left();
        });
    changeScreenTweenInstance = tween::Start(&next.object(), kCalmFadeSeconds, in);
}

// The pointer leads into the screen itself, so it must not be kept beyond the screen's life.
const ScreenArgs* ScreenArgsOf(const engine::SceneObject& object) {
    const BasicScreen* screen = object.GetBehaviourInParent<BasicScreen>();
    return screen ? &screen->args : nullptr;
}

void BasicScreen::TransitionEnd() {
    ScreenController::RemoveInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    engine::Destroy(object());
    // Whatever only this screen used can go now.
    if (auto* release = runtime().app().Find<engine::AssetReleaser>()) release->ReleaseUnused();
}
