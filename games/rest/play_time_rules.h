#pragma once
// The rules of the daily play-time limit: the time played today (counted only while the app is
// in front), a new day by the device's calendar starting again from nothing, the gentle
// warning a minute before the limit, and when the rest comes: at once on a menu, only once the
// picture being played is finished, and never over a grown-up's popup.
#include <array>
#include <optional>
#include <string>

namespace playtime {

// The limits a grown-up can choose, in minutes a day; none is the default.
inline constexpr std::array<int, 4> kLimitMinutes = {10, 20, 30, 45};
// The limit a stored number stands for: none for 0 or a number that is not one of the choices.
std::optional<int> LimitOf(int storedMinutes);

// The warning comes this long before the limit.
inline constexpr double kWarningSeconds = 60;
// An end screen's celebration plays this long before the rest takes over.
inline constexpr double kCelebrationSeconds = 5;

// Today's play, as kept in the preferences.
struct Tally {
    std::string day;        // the device's date, "YYYY-MM-DD"
    double seconds = 0;     // played today, in front
    bool reopened = false;  // a grown-up opened play again after today's rest
    bool operator==(const Tally&) const = default;
};

// The tally on `today`: another day starts from nothing.
Tally OnDay(Tally tally, const std::string& today);
// The tally after `seconds` more in front; a step that is negative or not a number counts nothing.
Tally Played(Tally tally, double seconds);

enum class Phase {
    Free,        // no limit, or a grown-up reopened play for the rest of the day
    Playing,     // under the limit, more than the warning away
    NearlyTime,  // within the warning of the limit
    Rest,        // the limit is reached
};
Phase PhaseOf(const Tally& tally, std::optional<int> limitMinutes);
// Seconds of play until the phase changes next (the warning, then the rest); none when it will
// not change with play (no limit, reopened, or resting already).
std::optional<double> SecondsToNextPhase(const Tally& tally, std::optional<int> limitMinutes);

// What the child is on when the limit comes.
enum class Screen {
    Menu,      // Home, a pack, the options, the gallery
    Playing,   // a picture in progress: the puzzle, painting, memory, differences
    Finished,  // an end screen
};
// Whether the rest screen takes over now, `secondsOnScreen` after the screen came.
bool RestNow(Phase phase, Screen screen, double secondsOnScreen, bool popupOpen);

}  // namespace playtime
