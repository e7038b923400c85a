#include "autoplay/stall_watch.h"

namespace {

// Remembers when a condition began; false once it has held for longer than the limit.
bool Within(bool holds, double now, double limit, double& since) {
    if (!holds) {
        since = -1;
        return true;
    }
    if (since < 0) since = now;
    return now - since <= limit;
}

}  // namespace

std::optional<std::string> StallWatch::Update(double now, bool hasScreen, bool inputEnabled) {
    if (!Within(!hasScreen, now, limit_, noScreenSince_))
        return "no current screen for more than " + std::to_string(int(limit_)) + " s";
    if (!Within(!inputEnabled, now, limit_, lockedSince_))
        return "input locked for more than " + std::to_string(int(limit_)) + " s";
    return std::nullopt;
}
