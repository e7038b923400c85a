/*
 * Works out where the hand is and how it looks at a given moment, purely from the gesture and the
 * time, with nothing kept between calls. A move runs as fade in, an optional approach from `from`,
 * presses and moves point by point, then fade out. GestureSeconds adds up the parts that PoseAt
 * walks through, so a part changed in one must change in the other, or the fade out starts at the
 * wrong moment.
 */
#include "shell/helping_hand_rules.h"

#include <algorithm>
#include <cmath>

namespace hand {

namespace {

// The parts of a move, in order: fade in, then per point a press (not for Point) and a move to
// the next point, then fade out.
struct Timeline {
    float press = kPressSeconds;
    int moves = 0;
};

Timeline TimelineOf(const Gesture& g) {
    Timeline t;
    t.moves = std::max(0, int(g.points.size()) - 1);
    if (g.kind == GestureKind::Point) t.press = kPressSeconds * 2;  // a longer, still point
    return t;
}

float Smooth(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

}  // namespace

float GestureSeconds(const Gesture& gesture) {
    if (gesture.points.empty()) return 0;
    const Timeline t = TimelineOf(gesture);
    // A drag presses only at its two ends and passes the points between. Two taps without `from`
    // last 2 * 0.3 + 2 * 0.5 + 1 * 1.0 = 2.6 s.
    const int presses = gesture.kind == GestureKind::Drag ? 2 : int(gesture.points.size());
    const int moves = t.moves + (gesture.from ? 1 : 0);
    return 2 * kFadeSeconds + float(presses) * t.press + float(moves) * kMoveSeconds;
}

Pose PoseAt(const Gesture& g, float t, bool glide) {
    Pose pose;
    if (g.points.empty()) return pose;
    const float total = GestureSeconds(g);
    pose.at = g.from.value_or(g.points.front());
    // Smooth clamps, so a time before 0 or past the total gives a hidden hand.
    pose.alpha = std::min(Smooth(t / kFadeSeconds), Smooth((total - t) / kFadeSeconds));
    const Timeline line = TimelineOf(g);
    // `s` is the time left after the parts already passed. It is negative during the fade in,
    // which holds the hand still at its starting place.
    float s = t - kFadeSeconds;
    if (g.from) {
        if (s < kMoveSeconds) {
            if (s > 0) {
                const float u = glide ? Smooth(s / kMoveSeconds) : 1.0f;
                pose.at = *g.from + (g.points.front() - *g.from) * u;
            }
            return pose;
        }
        s -= kMoveSeconds;
    }
    const bool drag = g.kind == GestureKind::Drag;
    // Half a sine wave: a tap is fully down at 0.25 s and up again at 0.5 s.
    const auto pressCurve = [](float u) { return std::sin(std::clamp(u, 0.0f, 1.0f) * 3.14159f); };
    for (std::size_t i = 0; i < g.points.size(); ++i) {
        pose.at = g.points[i];
        const bool pressesHere = !drag || i == 0 || i + 1 == g.points.size();
        if (pressesHere) {
            if (s < line.press) {
                if (g.kind == GestureKind::Tap) pose.pressed = pressCurve(s / line.press);
                // A drag goes down at its first point and comes up at its last.
                if (drag)
                    pose.pressed = i == 0 ? Smooth(s / line.press) : 1 - Smooth(s / line.press);
                return pose;
            }
            s -= line.press;
        }
        if (i + 1 == g.points.size()) break;
        if (s < kMoveSeconds) {
            const float u = glide ? Smooth(s / kMoveSeconds) : 1.0f;
            pose.at = g.points[i] + (g.points[i + 1] - g.points[i]) * u;
            pose.pressed = drag ? 1.0f : 0.0f;
            return pose;
        }
        s -= kMoveSeconds;
    }
    pose.at = g.points.back();
    pose.pressed = 0;
    return pose;
}

}  // namespace hand
