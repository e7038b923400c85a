/*
 * Turns stick positions into single focus steps, using a wide threshold to fire and a narrower one
 * to rearm.
 */
#include "engine/input/stick_steps.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<NavIntent> StickDirection(float x, float y, float reach) {
    if (std::max(std::fabs(x), std::fabs(y)) < reach) return std::nullopt;
    if (std::fabs(x) >= std::fabs(y)) return x > 0 ? NavIntent::Right : NavIntent::Left;
    return y > 0 ? NavIntent::Down : NavIntent::Up;
}

std::optional<NavIntent> StickSteps::MoveTo(float x, float y) {
    if (!ready_) {
        // Rearming gives no step itself: after a push to 0.7, 0.4 stays blocked and 0.2 only makes
        // the next push count.
        ready_ = !StickDirection(x, y, kStickRest);
        return std::nullopt;
    }
    std::optional<NavIntent> step = StickDirection(x, y, kStickPush);
    if (step) ready_ = false;
    return step;
}

}  // namespace engine
