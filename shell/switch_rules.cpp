/*
 * Maps stored numbers, names and step times to valid values. The step functions share one lookup,
 * which tolerates small rounding differences and reports a miss as an index past the end of the
 * list.
 */
#include "shell/switch_rules.h"

#include <algorithm>
#include <cmath>

namespace {

// Matches within 0.01, so 1.505 gives index 1 while 1.52 gives 5, the list's size, meaning no
// match.
std::size_t StepIndex(float seconds) {
    const auto it = std::find_if(kSwitchSteps.begin(), kSwitchSteps.end(),
                                 [seconds](float s) { return std::fabs(s - seconds) < 0.01f; });
    return it == kSwitchSteps.end() ? kSwitchSteps.size() : std::size_t(it - kSwitchSteps.begin());
}

}  // namespace

SwitchMode SwitchModeFromStored(int stored) {
    switch (stored) {
        case 1:
            return SwitchMode::One;
        case 2:
            return SwitchMode::Two;
        default:
            return SwitchMode::None;
    }
}

int StoredSwitchMode(SwitchMode mode) {
    switch (mode) {
        case SwitchMode::One:
            return 1;
        case SwitchMode::Two:
            return 2;
        case SwitchMode::None:
            break;
    }
    return 0;
}

std::optional<SwitchMode> SwitchModeFromName(std::string_view name) {
    if (name == "one") return SwitchMode::One;
    if (name == "two") return SwitchMode::Two;
    return std::nullopt;
}

float SwitchStepFromStored(float stored) {
    return StepIndex(stored) < kSwitchSteps.size() ? kSwitchSteps[StepIndex(stored)]
                                                   : kDefaultSwitchStep;
}

float NextSwitchStep(float current) {
    // Put right first, so the index is in range as long as the default is itself a listed time: 4
    // wraps to 1, and a damaged 7 counts as 1.5 and gives 2.
    const std::size_t i = StepIndex(SwitchStepFromStored(current));
    return kSwitchSteps[(i + 1) % kSwitchSteps.size()];
}

std::string SecondsText(float seconds, std::string_view decimalMark) {
    // Whole tenths avoid float formatting: 1.5 becomes 15, then "1", the mark and "5"; 2 becomes
    // 20 and needs no mark.
    const int tenths = int(std::lround(seconds * 10));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += std::string(decimalMark) + std::to_string(tenths % 10);
    return text;
}
