#pragma once
// The engine's clocks. Behaviours read time only through these, so the simulated
// clock of headless runs drives everything alike.
#include <cstdint>

namespace engine {

class Clock {
  public:
    // Scaled game time in seconds; inside a fixed step this is the time of that step.
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    // Duration of the current frame in game time (the fixed step inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(delta_); }
    // Real seconds since start-up, unaffected by the time scale.
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    bool inFixedStep() const { return inFixedStep_; }
    // The same clocks in double precision, for schedulers that must not drift.
    double preciseTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    double preciseUnscaledTime() const { return unscaledTime_; }

    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }

    // Driven by the runtime only.
    void BeginFrame(double realDelta);
    // Returns false when no further fixed step is due this frame. At most kMaxFixedSteps run
    // per frame; a longer backlog is dropped so a slow frame cannot snowball.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

    static constexpr int kMaxFixedSteps = 8;

  private:
    double time_ = 0, delta_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0;
    double fixedTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    int fixedStepsThisFrame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
