/*
 * Translates the play-time limit and the day's tally between the preferences' plain values and the
 * types the play-time rules work on, keeping no state of its own.
 */
#include "games/rest/play_time_prefs.h"

#include <string>

#include "engine/core/log.h"
#include "prefs/app_prefs.h"

std::optional<int> PlayLimit(engine::Runtime& runtime) {
    const int stored = AppPrefs::Of(runtime).GetInt(kPlayLimitKey, 0);
    const std::optional<int> limit = playtime::LimitOf(stored);
    // 0 is the stored form of no limit and passes silently; 25, say, is not among kLimitMinutes,
    // so it is logged and gives none.
    if (!limit && stored != 0)
        engine::LogWarning(std::string("\"") + kPlayLimitKey + "\" holds " +
                           std::to_string(stored) + ", not a limit offered; play has no limit.");
    return limit;
}

void SetPlayLimit(engine::Runtime& runtime, std::optional<int> minutes) {
    AppPrefs::Of(runtime).SetInt(kPlayLimitKey, minutes.value_or(0));
}

playtime::Tally StoredTally(engine::Runtime& runtime) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    return {prefs.GetString(kPlayDayKey), prefs.GetFloat(kPlaySecondsKey, 0),
            prefs.GetInt(kPlayReopenedKey, 0) == 1};
}

void StoreTally(engine::Runtime& runtime, const playtime::Tally& tally) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    prefs.SetString(kPlayDayKey, tally.day);
    // Narrowed to float, so a tally read back can differ slightly from the one stored.
    prefs.SetFloat(kPlaySecondsKey, static_cast<float>(tally.seconds));
    prefs.SetInt(kPlayReopenedKey, tally.reopened ? 1 : 0);
}
