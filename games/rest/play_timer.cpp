/*
 * Drives the daily limit from the frame loop: each frame hands its time to the app's PlayTime,
 * compares the phase before and after, and acts on the result. Reaching NearlyTime shows the sign
 * once. Rest asks on every frame whether the current screen may give way, so a rest put off by a
 * game, a popup or disabled input is taken up later.
 */
#include "games/rest/play_timer.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "games/differences/differences_game.h"
#include "games/heart_end_screen.h"
#include "games/memory/game_memory.h"
#include "games/paint/game_paint.h"
#include "games/puzzle/game_puzzle.h"
#include "games/rest/play_time.h"
#include "games/rest/rest_screen.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

namespace {

constexpr float kSignFade = 0.6f;  // seconds in and out

}  // namespace

void PlayTimer::OnCreate() {
    if (!today) today = LocalDate;
    if (nearlySign) nearlySign->SetActive(false);
    // What was played is kept before the app may be stopped.
    engine::Runtime& rt = runtime();
    suspendHook_ = rt.onSuspend.Add([&rt] { PlayTime::Of(rt).Keep(); });
    hooked_ = true;
}

void PlayTimer::OnDestroyed() {
    if (!hooked_) return;
    hooked_ = false;
    runtime().onSuspend.Remove(suspendHook_);
    // Only one that exists: the app's managers may be going too.
    if (PlayTime* play = runtime().app().Find<PlayTime>()) play->Keep();
}

void PlayTimer::OnFrame() {
    PlayTime& play = PlayTime::Of(runtime());
    const playtime::Phase before = play.phase();
    play.Count(clock().unscaledDeltaTime(), runtime().inFront(), today());
    const playtime::Phase now = play.phase();
    // A new day, or a reopened one, may warn again.
    if (now == playtime::Phase::Playing || now == playtime::Phase::Free) warned_ = false;
    if (now == playtime::Phase::NearlyTime && !warned_) Warn();
    if (before != now || now == playtime::Phase::Rest) RestWhenDue();
    StepSign();
    // An idle app wakes for the warning and the rest on time.
    if (const auto next = play.SecondsToNextPhase()) runtime().RequestFrameWithin(*next);
}

void PlayTimer::Warn() {
    // NearlyTime lasts for many frames; without this mark each one would restart the sign and its
    // sound.
    warned_ = true;
    signSince_ = clock().unscaledTime();
    if (nearlySign) nearlySign->SetActive(true);
    SoundManager::Of(runtime()).PlaySound(kSignSound);
}

void PlayTimer::StepSign() {
    if (signSince_ < 0 || !nearlySign) return;
    const double shown = clock().unscaledTime() - signSince_;
    if (shown >= kSignSeconds) {
        nearlySign->SetActive(false);
        signSince_ = -1;
        return;
    }
    runtime().RequestNextFrame();
    // It grows in, sways a little while it shows and shrinks away; still where motion is calm.
    const double in = std::min(shown, kSignSeconds - shown) / kSignFade;
    // With a 0.6 second fade, 0.3 seconds in gives 0.5, 3 seconds gives 5, clamped to 1, and 5.7
    // seconds gives 0.5 again on the way out.
    const float scale = static_cast<float>(std::clamp(in, 0.0, 1.0));
    nearlySign->SetLocalScale({scale, scale, 1});
    const float sway = runtime().calm() ? 0.0f : static_cast<float>(6 * std::sin(shown * 2.2));
    nearlySign->SetLocalEulerAngles({0, 0, sway});
}

playtime::Screen PlayTimer::KindOf(const BasicScreen& screen) const {
    if (dynamic_cast<const GamePuzzle*>(&screen) || dynamic_cast<const GamePaint*>(&screen) ||
        dynamic_cast<const GameMemory*>(&screen) || dynamic_cast<const DifferencesGame*>(&screen))
        return playtime::Screen::Playing;
    if (dynamic_cast<const HeartEndScreen*>(&screen)) return playtime::Screen::Finished;
    // Screens not named above count as a menu, where the rest comes at once, so a new kind of game
    // screen has to be added to the list.
    return playtime::Screen::Menu;
}

void PlayTimer::RestWhenDue() {
    ScreenController* controller = ScreenController::Of(runtime());
    BasicScreen* screen = controller ? controller->currentScreen() : nullptr;
    if (!screen) return;
    // Time on a screen runs from the first call that sees it, and calls come only at a phase
    // change or during Rest; an end screen first seen as Rest begins gets its 5 seconds from
    // there.
    if (screen != screen_.get()) {
        screen_ = screen;
        screenSince_ = clock().unscaledTime();
    }
    // Sliding again from the rest screen would repeat on every frame, and with input off the slide
    // waits for a later frame.
    if (dynamic_cast<RestScreen*>(screen) || !controller->inputEnabled()) return;
    const bool popupOpen = !ScreenController::ActivePopups(runtime()).empty();
    if (!playtime::RestNow(PlayTime::Of(runtime()).phase(), KindOf(*screen),
                           clock().unscaledTime() - screenSince_, popupOpen))
        return;
    screen->SlideTo({kRestScreen, ScreenController::Direction::down}, {});
}
