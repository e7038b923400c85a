/*
 * Runs the home screen from its music and snow fade-in to the analytics event logged when it goes.
 * Between these it rebuilds the pack buttons when the pack choices change, asks about leaving on
 * the back key, and puts an age gate before the grown-ups' popup. The two fades are routines that
 * write the alpha of the same snow material, so StopFades runs before either starts.
 */
#include "packs/home_screen.h"

#include "audio/bgm.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "packs/pack_buttons.h"
#include "packs/pack_asset_manager.h"
#include "packs/pack_choices.h"
#include "popups/age_gate_popup.h"
#include "shell/analytics_controller.h"
#include "shell/back_key.h"
#include "shell/screen_controller.h"

namespace {

// Kept by the app rather than the screen, so it outlasts each HomeScreen: it is false until the
// first one is destroyed.
struct FirstHome {
    bool gone = false;
};

}  // namespace

bool HomeScreen::appStarting() const {
    return !runtime().app().Get<FirstHome>().gone;
}

void HomeScreen::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    AnimateParticleIn();
    // The callback captures this screen, so the id is kept for OnDestroyed to remove it.
    packsListener_ = PackChoices::Of(runtime()).onChanged.Add([this] { RebuildPacks(); });
}

void HomeScreen::RebuildPacks() {
    engine::SceneObject* content = object().Find("PackScroll/Packs");
    if (!content) return;
    for (const auto& child : content->children()) {
        child->SetActive(false);  // out of the grid's layout at once
        engine::Destroy(*child);
    }
    AddPackButtons(*content);
}

void HomeScreen::OnFrame() {
    // The exit question only when nothing else is on top and no slide holds the input.
    if (!BackKeyReleasedWithInputOn(runtime())) return;
    // While a popup is open, the back key must not put the exit question on top of it.
    if (!ScreenController::ActivePopups(runtime()).empty()) return;
    SpawnPopup("ExitPopup");
}

void HomeScreen::OnDestroyed() {
    AnalyticsController::Of(runtime()).LogEvent(
        "home_screen", {{"interacted_with_objects", interactedWithObjects ? "true" : "false"},
                        {"app_starting", appStarting() ? "true" : "false"}});
    // Set only after the event is logged; earlier, the first home screen would report app_starting
    // as false.
    runtime().app().Get<FirstHome>().gone = true;
    if (packsListener_) PackChoices::Of(runtime()).onChanged.Remove(*packsListener_);
    packsListener_.reset();
    BasicScreen::OnDestroyed();
}

float HomeScreen::snowAlpha() const {
    if (!snowMaterial) return 0;
    return snowMaterial->GetColor(kSnowColor).value_or(engine::Color::White()).a;
}

void HomeScreen::SetSnowAlpha(float alpha) {
    if (!snowMaterial) return;
    // Reads the whole colour and changes only its alpha, so the tint stays; a material without
    // this colour starts from white.
    engine::Color c = snowMaterial->GetColor(kSnowColor).value_or(engine::Color::White());
    c.a = alpha;
    snowMaterial->SetColor(kSnowColor, c);
}

void HomeScreen::StopFades() {
    // An id of -1 means no fade is running. Each routine resets its own id at its end, so a
    // finished one is not stopped again.
    if (fadeInRoutine_ >= 0) StopRoutine(fadeInRoutine_);
    if (fadeOutRoutine_ >= 0) StopRoutine(fadeOutRoutine_);
    fadeInRoutine_ = fadeOutRoutine_ = -1;
}

void HomeScreen::AnimateParticleIn() {
    if (!snowMaterial) return;
    // Comes before the check for the disabled pack, so the snow stays invisible when no fade
    // follows.
    SetSnowAlpha(0);
    if (PackAssetManager::IsDisabled(runtime(), xmasPackName)) return;
    StopFades();
    fadeInRoutine_ = StartRoutine(FadeIn(kFadeInDuration));
}

void HomeScreen::AnimateParticleOut() {
    if (!snowMaterial) return;
    StopFades();
    fadeOutRoutine_ = StartRoutine(FadeOut(kFadeOutDuration));
}

engine::Routine HomeScreen::FadeIn(float duration) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    // Read after the two waits, so the time they take is not counted as part of the fade.
    const float start = clock().time();
    float alpha = snowAlpha();
    // The material is checked again after each wait, as it may be gone by then. Half a second into
    // a fade of 2 seconds the alpha is 0.25.
    while (alpha < 1 && snowMaterial) {
        alpha = engine::Clamp01((clock().time() - start) / duration);
        SetSnowAlpha(alpha);
        co_await engine::WaitForEndOfFrame{};
    }
    fadeInRoutine_ = -1;
}

engine::Routine HomeScreen::FadeOut(float duration) {
    // Runs from full opacity whatever the alpha is now; from 0 it ends at once.
    const float start = clock().time();
    float alpha = snowAlpha();
    while (alpha > 0 && snowMaterial) {
        // Half a second into a fade of 2 seconds this gives 0.75; the clamp makes the last step
        // exactly 0, which ends the loop.
        alpha = engine::Clamp01(1 - (clock().time() - start) / duration);
        SetSnowAlpha(alpha);
        co_await engine::WaitForEndOfFrame{};
    }
    fadeOutRoutine_ = -1;
}

void HomeScreen::GrownUpsButton() {
    engine::Handle<HomeScreen> self(this);
    // Both callbacks below hold this by reference, so it must outlive the gate. The screen is held
    // by a handle instead: if it is gone, the event is still logged but no popup opens.
    const AnalyticsController& analytics = AnalyticsController::Of(runtime());
    AgeGatePopup* gate = AgeGatePopup::Open(ScreenController::Of(runtime()));
    if (!gate) {
        engine::LogWarning("HomeScreen: no AgeGatePopup to open.");
        return;
    }
    // The corner took the place of the more-games button, whose event it keeps.
    gate->ageGatePositive.Add([self, &analytics] {
        analytics.LogEvent("more_games_button", {{"state", "solved_age_gate"}});
        if (self) self->SpawnPopup("GrownUpsPopup");
    });
    gate->ageGateNegative.Add([&analytics] {
        analytics.LogEvent("more_games_button", {{"state", "failed_age_gate"}});
    });
}
