#pragma once
// Tells when the app is stuck: no current screen, or UI input locked, for longer than a limit
// of game time. A short gap (a screen change, a popup opening) is normal; a long one means a
// screen or a lock was lost.
#include <optional>
#include <string>

class StallWatch {
  public:
    explicit StallWatch(double limitSeconds = 10) : limit_(limitSeconds) {}

    // Called once a frame; returns why the app is stuck once a condition has lasted too long.
    std::optional<std::string> Update(double now, bool hasScreen, bool inputEnabled);

  private:
    double limit_;
    double noScreenSince_ = -1;
    double lockedSince_ = -1;
};
