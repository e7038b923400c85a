#pragma once
// The play-time limit and today's tally, kept in the preferences.
#include <optional>

#include "games/rest/play_time_rules.h"

namespace engine {
class Runtime;
}

inline constexpr const char* kPlayLimitKey = "playTimeLimit";  // minutes a day; 0: no limit
inline constexpr const char* kPlayDayKey = "playTimeDay";
inline constexpr const char* kPlaySecondsKey = "playTimeSeconds";
inline constexpr const char* kPlayReopenedKey = "playTimeReopened";

std::optional<int> PlayLimit(engine::Runtime& runtime);
void SetPlayLimit(engine::Runtime& runtime, std::optional<int> minutes);
playtime::Tally StoredTally(engine::Runtime& runtime);
void StoreTally(engine::Runtime& runtime, const playtime::Tally& tally);
