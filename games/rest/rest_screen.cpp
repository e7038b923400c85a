/*
 * Starts the home music for the rest and opens the age gate, whose positive answer reopens play
 * and then goes back.
 */
#include "games/rest/rest_screen.h"

#include "audio/bgm.h"
#include "engine/core/log.h"
#include "games/rest/play_time.h"
#include "popups/age_gate_popup.h"

void RestScreen::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void RestScreen::GrownUpsButton() {
    AgeGatePopup* gate = AgeGatePopup::Open(ScreenController::Of(runtime()));
    if (!gate) {
        engine::LogWarning("RestScreen: no AgeGatePopup to open.");
        return;
    }
    // The answer comes after this method has returned, so the callback holds a handle and tests
    // whether the screen is still there.
    engine::Handle<RestScreen> self(this);
    gate->ageGatePositive.Add([self] {
        if (!self) return;
        engine::LogInfo("Play time: a grown-up opened play again for the rest of the day.");
        // Reopened before leaving: at phase Rest, PlayTimer would send the menu straight back
        // here.
        PlayTime::Of(self->runtime()).Reopen();
        self->ChangeScreen(ScreenExit::Back);
    });
}
