/*
 * Keeps keyframes sorted by time and computes values between them. The constructor and AddKey()
 * maintain the order that the binary search in Evaluate() relies on; Evaluate() picks the two keys
 * around a time and EvaluateSegment() blends them.
 */
#include "engine/ui/effects/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and form a jump: the last one starts
    // the next segment.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal tangents at both ends make the cubic a straight line: (0, 0) to (2, 6) has slope 3 and
    // gives 3 at time 1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // A new key goes after those with the same time, matching the constructor's order.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = keys_.insert(at, key);  // may reallocate: measure after
    return static_cast<int>(inserted - keys_.begin());
}

float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Also keeps infinity out of the sum below, where zero times infinity would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time but s runs from 0 to 1, hence the factor dt. With flat
    // tangents from 0 to 1, s = 0.25 gives h01 = 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    // Past both checks, time lies strictly between the first and last keys, so `next` has a key
    // before it and is never end().
    if (time >= keys_.back().time) return keys_.back().value;
    // First key after time; the segment is the one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

}  // namespace engine
