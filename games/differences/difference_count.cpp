/*
 * Stores the number of differences chosen for each pack as an integer preference and converts it
 * to and from DifferenceCount. For play, a fixed count takes precedence over the remembered one.
 * DifferenceCountChoice works on the remembered count of its screen's pack: OnCreate loads it,
 * Choose stores a new one, and both finish by marking the options.
 */
#include "games/differences/difference_count.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/chosen_mark.h"
#include "games/fixed_count.h"
#include "prefs/app_prefs.h"
#include "shell/basic_screen.h"

std::optional<DifferenceCount> DifferenceCountOf(int differences) {
    for (DifferenceCount c : kDifferenceCounts)
        if (DifferencesIn(c) == differences) return c;
    return std::nullopt;
}

std::string DifferenceCountKey(const std::string& packId) {
    return "differences_count_" + packId;
}

DifferenceCount RememberedDifferenceCount(engine::Runtime& runtime, const std::string& packId) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    const std::string key = DifferenceCountKey(packId);
    // A pack without a stored choice gets the default silently; only a stored number that matches
    // no offered count is logged.
    if (packId.empty() || !prefs.HasKey(key)) return kDefaultDifferenceCount;
    const int stored = prefs.GetInt(key, DifferencesIn(kDefaultDifferenceCount));
    if (const auto count = DifferenceCountOf(stored)) return *count;
    engine::LogWarning("GameErrors: \"" + key + "\" holds " + std::to_string(stored) +
                       ", not a count the game offers; asking for " +
                       std::to_string(DifferencesIn(kDefaultDifferenceCount)) + " differences.");
    return kDefaultDifferenceCount;
}

void RememberDifferenceCount(engine::Runtime& runtime, const std::string& packId,
                             DifferenceCount count) {
    if (packId.empty()) return;
    AppPrefs::Of(runtime).SetInt(DifferenceCountKey(packId), DifferencesIn(count));
}

std::optional<DifferenceCount> FixedDifferenceCount(engine::Runtime& runtime) {
    // The check accepts only numbers that DifferenceCountOf can turn back into a count.
    const auto fixed = FixedCount(runtime, kFixedDifferencesKey,
                                  [](int n) { return DifferenceCountOf(n).has_value(); });
    return fixed ? DifferenceCountOf(*fixed) : std::nullopt;
}

void FixDifferenceCount(engine::Runtime& runtime, std::optional<DifferenceCount> count) {
    SetFixedCount(runtime, kFixedDifferencesKey,
                  count ? std::optional<int>(DifferencesIn(*count)) : std::nullopt);
}

DifferenceCount PlayedDifferenceCount(engine::Runtime& runtime, const std::string& packId) {
    // The remembered count is read even when a fixed one wins, so its warning about a bad stored
    // number can appear then too.
    return FixedDifferenceCount(runtime).value_or(RememberedDifferenceCount(runtime, packId));
}

std::string DifferenceCountChoice::PackOfScreen() const {
    const ScreenArgs* args = ScreenArgsOf(object());
    return args ? args->pack.id() : std::string();
}

void DifferenceCountChoice::OnCreate() {
    chosen_ = RememberedDifferenceCount(runtime(), PackOfScreen());
    Mark();
}

void DifferenceCountChoice::Choose(DifferenceCount count) {
    chosen_ = count;
    // With no pack id nothing is stored, and the choice lasts only in chosen_.
    RememberDifferenceCount(runtime(), PackOfScreen(), count);
    Mark();
}

// Reads chosen_, so callers set it first. It updates the unchosen options too, which takes the
// mark off the previous choice.
void DifferenceCountChoice::Mark() {
    for (const Option& option : options)
        MarkChosen(option.cell, option.mark, option.count == chosen_);
}
