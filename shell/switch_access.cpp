/*
 * Turns the kept switch settings into steps and choices for the engine's input. Settings pass
 * through the switch rules on their way in and out of the preferences. OnFrame asks for the mode
 * and step time afresh, so a change made in the grown-ups' corner needs no notice to this
 * behaviour.
 */
#include "shell/switch_access.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "prefs/app_prefs.h"

namespace {

constexpr const char* kModeKey = "switches";
constexpr const char* kStepKey = "switch_step";

}  // namespace

SwitchMode SwitchModeWanted(engine::Runtime& runtime) {
    return SwitchModeFromStored(AppPrefs::Of(runtime).GetInt(kModeKey, 0));
}

void SetSwitchMode(engine::Runtime& runtime, SwitchMode mode) {
    AppPrefs::Of(runtime).SetInt(kModeKey, StoredSwitchMode(mode));
}

float SwitchStepWanted(engine::Runtime& runtime) {
    return SwitchStepFromStored(AppPrefs::Of(runtime).GetFloat(kStepKey, kDefaultSwitchStep));
}

void SetSwitchStep(engine::Runtime& runtime, float seconds) {
    // Only a listed time is ever written from here: 2.7 is kept as the default 1.5.
    AppPrefs::Of(runtime).SetFloat(kStepKey, SwitchStepFromStored(seconds));
}

SwitchMode SwitchAccess::mode() {
    // An override of None counts too, since the test is whether a mode was given, not which.
    return forThisRun ? *forThisRun : SwitchModeWanted(runtime());
}

void PlaySwitchesForThisRun(engine::Scene& mainScene, SwitchMode mode) {
    engine::SceneObject* canvas = mainScene.FindRoot("MainCanvas");
    engine::SceneObject* focus = canvas ? canvas->Find("Focus") : nullptr;
    if (auto* access = focus ? focus->GetBehaviour<SwitchAccess>() : nullptr)
        access->forThisRun = mode;
    else
        engine::LogError("Switches: the main scene has no focus to play them with");
}

void SwitchAccess::OnFrame() {
    auto* input = runtime().app().Find<engine::Input>();
    if (!input) return;
    const SwitchMode now = mode();
    // Set before the mode is tested, so that leaving two switches also turns Space's stepping off.
    input->SetSpaceSteps(now == SwitchMode::Two);
    if (now != SwitchMode::One) {
        sinceStep_ = 0;
        return;
    }
    // While a screen or popup comes in, the focus waits for it.
    const engine::InputDispatcher* dispatcher = engine::InputDispatcher::Current(runtime());
    // The time gathered so far is kept: 0.9 seconds into a step, the focus goes on from 0.9 once
    // input returns.
    if (!dispatcher || !dispatcher->enabled()) return;
    // A choice: the child gets a whole step to see what it did before the focus moves on.
    if (input->Intended(engine::NavIntent::Choose)) {
        sinceStep_ = 0;
        return;
    }
    const float step = SwitchStepWanted(runtime());
    sinceStep_ += clock().unscaledDeltaTime();
    // The small margin absorbs rounding in the summed frame times, which could otherwise delay a
    // step by a frame.
    if (sinceStep_ + 1e-4f >= step) {
        input->Intend(engine::NavIntent::Next);
        sinceStep_ = 0;
    }
    // Asks for a frame by the time the next step is due: 0.6 seconds into a 1.5 second step,
    // within 0.9.
    runtime().RequestFrameWithin(step - sinceStep_);
}
