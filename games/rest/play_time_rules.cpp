/*
 * Works out from values passed in, with nothing kept between calls, how the day's play stands
 * against its limit. OnDay and Played return a changed copy of the tally, and PhaseOf turns a
 * tally and a limit into a phase. SecondsToNextPhase measures from that phase, and RestNow weighs
 * it against the screen and an open popup.
 */
#include "games/rest/play_time_rules.h"

#include <algorithm>
#include <cmath>

namespace playtime {

std::optional<int> LimitOf(int storedMinutes) {
    if (std::find(kLimitMinutes.begin(), kLimitMinutes.end(), storedMinutes) == kLimitMinutes.end())
        return std::nullopt;
    return storedMinutes;
}

Tally OnDay(Tally tally, const std::string& today) {
    if (tally.day == today) return tally;
    return {today, 0, false};
}

Tally Played(Tally tally, double seconds) {
    // Infinity passes the > 0 test, and once added it would hold a limited tally at Rest until the
    // day changes, so isfinite shuts it out.
    if (std::isfinite(seconds) && seconds > 0) tally.seconds += seconds;
    return tally;
}

Phase PhaseOf(const Tally& tally, std::optional<int> limitMinutes) {
    if (!limitMinutes || tally.reopened) return Phase::Free;
    const double limit = *limitMinutes * 60.0;
    // Rest is tested first because its seconds also pass the warning test: with 10 minutes, 539 is
    // Playing, 540 NearlyTime and 600 Rest.
    if (tally.seconds >= limit) return Phase::Rest;
    if (tally.seconds >= limit - kWarningSeconds) return Phase::NearlyTime;
    return Phase::Playing;
}

std::optional<double> SecondsToNextPhase(const Tally& tally, std::optional<int> limitMinutes) {
    const double limit = limitMinutes ? *limitMinutes * 60.0 : 0;
    switch (PhaseOf(tally, limitMinutes)) {
        case Phase::Playing:
            return limit - kWarningSeconds - tally.seconds;
        case Phase::NearlyTime:
            return limit - tally.seconds;
        case Phase::Free:
        case Phase::Rest:
            break;
    }
    return std::nullopt;
}

bool RestNow(Phase phase, Screen screen, double secondsOnScreen, bool popupOpen) {
    if (phase != Phase::Rest || popupOpen) return false;
    switch (screen) {
        case Screen::Menu:
            return true;
        case Screen::Playing:
            return false;
        case Screen::Finished:
            return secondsOnScreen >= kCelebrationSeconds;
    }
    return false;
}

}  // namespace playtime
