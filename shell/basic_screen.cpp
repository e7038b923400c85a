#include "shell/basic_screen.h"

#include "audio/sound_manager.h"
#include "engine/core/asset_releaser.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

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
    if (changeScreenTweenInstance && !changeScreenTweenInstance->removed()) return;
    ScreenController* controller = screenController.get();
    if (!controller) return;
    // A copy: the preset may belong to this screen, which the change destroys.
    const ScreenChangePreset p = preset;
    // A victory sound under the same id keeps the whoosh quiet.
    SoundManager::Of(runtime()).PlaySound("ui_transition", {.unique = object().id()});
    engine::SceneObject* from = controller->ScreenDirection(-p.direction);
    engine::SceneObject* to = controller->ScreenDirection(p.direction);
    BasicScreen* nextScreen = controller->CreateScreen(
        p.nextScreenName, from ? from->position() : controller->object().position(), next);
    if (!nextScreen) {
        engine::LogError("BasicScreen not found.");
        return;
    }
    engine::Handle<BasicScreen> nextHandle(nextScreen);
    tween::Config in = tween::NewConfig();
    in.Property(tween::Property::position, object().position())
        .Ease(tween::EaseType::CubicEaseInOut)
        .OnFinish([nextHandle] {
            if (nextHandle) nextHandle->finishedAnimationIn.Invoke();
        });
    changeScreenTweenInstance = tween::Start(&nextScreen->object(), p.animationSeconds(), in);
    engine::Handle<BasicScreen> self(this);
    tween::Config out = tween::NewConfig();
    out.Property(tween::Property::position, to ? to->position() : controller->object().position())
        .Ease(tween::EaseType::CubicEaseInOut)
        .OnFinish([self] {
            if (self) self->TransitionEnd();
        });
    tween::Start(&object(), p.animationSeconds(), out);
    controller->SetCurrentScreen(nextScreen);
    ScreenController::AddInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    startingAnimationOut.Invoke();
}

const ScreenArgs* ScreenArgsOf(const engine::SceneObject& object) {
    const BasicScreen* screen = object.GetBehaviourInParent<BasicScreen>();
    return screen ? &screen->args : nullptr;
}

void BasicScreen::TransitionEnd() {
    ScreenController::RemoveInputLock(runtime(), engine::Handle<engine::Tracked>(this));
    engine::Destroy(object());
    // Whatever only this screen used can go now.
    if (auto* release = runtime().Service<engine::AssetReleaser>()) release->ReleaseUnused();
}
