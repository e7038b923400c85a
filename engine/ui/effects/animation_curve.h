#pragma once
// Animation curves: keyframes with in and out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys. Before the first key and after the last the curve
// holds the end value. An empty curve is 0; an infinite tangent makes a step.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

    float Evaluate(float time) const;
    // Adds a key in time order; returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 when empty).
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

// The Hermite segment between two keys at a time inside it.
float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);

}  // namespace engine
