#pragma once
// Today's play under the grown-ups' daily limit, kept in the preferences: the limit, the time
// played in front on the device's date, and whether a grown-up opened play again after the rest.
// One per run; the play timer feeds it frame by frame, the rest screen reopens play.
#include <optional>
#include <string>

#include "games/rest/play_time_rules.h"

namespace engine {
class Runtime;
}

inline constexpr const char* kPlayLimitKey = "playTimeLimit";  // minutes a day; 0: no limit
inline constexpr const char* kPlayDayKey = "playTimeDay";
inline constexpr const char* kPlaySecondsKey = "playTimeSeconds";
inline constexpr const char* kPlayReopenedKey = "playTimeReopened";

// The device's date by its own clock and time zone, "YYYY-MM-DD".
std::string LocalDate();

class PlayTime {
  public:
    explicit PlayTime(engine::Runtime& runtime);
    static PlayTime& Of(engine::Runtime& runtime);

    std::optional<int> limit() const { return limit_; }
    // A new choice also ends a reopening of today's play.
    void SetLimit(std::optional<int> minutes);
    const playtime::Tally& tally() const { return tally_; }
    playtime::Phase phase() const { return playtime::PhaseOf(tally_, limit_); }
    std::optional<double> SecondsToNextPhase() const {
        return playtime::SecondsToNextPhase(tally_, limit_);
    }

    // A frame's seconds on the device's `today`; they count only while the app is in front.
    void Count(double seconds, bool inFront, const std::string& today);
    // A grown-up passed the gate on the rest screen: play goes on for the rest of the day.
    void Reopen();
    // Writes the tally into the preferences (also done by itself every few seconds of play).
    void Store();
    // The same, only when it changed since it was last written (before the app may stop).
    void Keep();

  private:
    engine::Runtime& runtime_;
    std::optional<int> limit_;
    playtime::Tally tally_;
    playtime::Tally stored_;  // as last read or written
    double storedSeconds_ = 0;
};
