#pragma once
// The helping hand's pure rules: how one shown move unfolds over time, and when the hand may
// show itself again.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace hand {

// Tap: a tap at each point in turn. Drag: pressed at the first point, carried to the last.
// Point: it comes near and points, without pressing.
enum class GestureKind { Tap, Drag, Point };

struct Gesture {
    GestureKind kind = GestureKind::Tap;
    std::vector<engine::Vec3> points;  // world points, at least one
    // Where the hand comes in from, slowly, before its first point; none: it starts there.
    std::optional<engine::Vec3> from;
};

struct Pose {
    engine::Vec3 at;    // where the fingertip is
    float alpha = 0;    // 0 hidden .. 1 shown
    float pressed = 0;  // 0 up .. 1 pressed down
};

inline constexpr float kFadeSeconds = 0.3f;
inline constexpr float kPressSeconds = 0.5f;  // one tap, or the press and release of a drag
inline constexpr float kMoveSeconds = 1.0f;   // from one point to the next, slowly

// How long the whole move takes, fading in and out included; 0 without points.
float GestureSeconds(const Gesture& gesture);
// The hand `t` seconds into the move. With `glide` off (calm motion) it does not slide between
// points: it is at the next point as soon as it leaves the last.
Pose PoseAt(const Gesture& gesture, float t, bool glide = true);

// Seconds without progress before the hand shows again: `first` before its first showing,
// `later` after that.
constexpr float WaitBefore(int shownSoFar, float first, float later) {
    return shownSoFar == 0 ? first : later;
}

}  // namespace hand
