/*
 * Counts the day's play against the limit and mirrors it in the preferences, so that a restart
 * goes on from the last stored tally. Count works on tally_ in memory and calls Store only now and
 * then; stored_ and storedSeconds_ remember what was last written, to tell when a write is due.
 */
#include "games/rest/play_time.h"

#include <cmath>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "prefs/app_prefs.h"

namespace {

// Written this often while counting, so a kill loses little of the day's play.
constexpr double kStoreEverySeconds = 10;

}  // namespace

std::string LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

PlayTime::PlayTime(engine::Runtime& runtime) : runtime_(runtime) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    const int stored = prefs.GetInt(kPlayLimitKey, 0);
    limit_ = playtime::LimitOf(stored);
    // Zero is the stored form of no limit, so it passes without a warning.
    if (!limit_ && stored != 0)
        engine::LogWarning(std::string("\"") + kPlayLimitKey + "\" holds " +
                           std::to_string(stored) + ", not a limit offered; play has no limit.");
    const float seconds = prefs.GetFloat(kPlaySecondsKey, 0);
    // A stored time that is negative or not finite counts as no play.
    tally_ = {prefs.GetString(kPlayDayKey),
              std::isfinite(seconds) && seconds > 0 ? double(seconds) : 0.0,
              prefs.GetInt(kPlayReopenedKey, 0) == 1};
    storedSeconds_ = tally_.seconds;
    stored_ = tally_;
}

PlayTime& PlayTime::Of(engine::Runtime& runtime) {
    return runtime.app().Get<PlayTime>();
}

void PlayTime::SetLimit(std::optional<int> minutes) {
    // Minutes that are not an offered limit also end up as no limit, stored as 0.
    limit_ = minutes ? playtime::LimitOf(*minutes) : std::nullopt;
    AppPrefs::Of(runtime_).SetInt(kPlayLimitKey, limit_.value_or(0));
    // A limit chosen anew holds today too, even after play was opened again.
    if (tally_.reopened) {
        tally_.reopened = false;
        Store();
    }
}

void PlayTime::Count(double seconds, bool inFront, const std::string& today) {
    // Without a limit nothing is counted, and nothing written.
    if (!limit_) return;
    const playtime::Tally before = tally_;
    // Moved to today first, so that this frame's seconds are added to the right day.
    tally_ = playtime::OnDay(tally_, today);
    if (inFront) tally_ = playtime::Played(tally_, seconds);
    // Measured against the last write, not the last frame, whose few milliseconds would never
    // reach ten seconds. A new day or phase is written at once.
    if (tally_.day != before.day ||
        std::fabs(tally_.seconds - storedSeconds_) >= kStoreEverySeconds ||
        playtime::PhaseOf(tally_, limit_) != playtime::PhaseOf(before, limit_))
        Store();
}

void PlayTime::Keep() {
    // Compares the whole tally, so even play too short for Count to store is kept.
    if (tally_ != stored_) Store();
}

void PlayTime::Reopen() {
    tally_.reopened = true;
    Store();
}

void PlayTime::Store() {
    AppPrefs& prefs = AppPrefs::Of(runtime_);
    prefs.SetString(kPlayDayKey, tally_.day);
    prefs.SetFloat(kPlaySecondsKey, static_cast<float>(tally_.seconds));
    prefs.SetInt(kPlayReopenedKey, tally_.reopened ? 1 : 0);
    storedSeconds_ = tally_.seconds;
    stored_ = tally_;
}
