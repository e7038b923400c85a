#include "engine/core/clock.h"

namespace engine {

void Clock::BeginFrame(double realDelta) {
    if (!(realDelta > 0)) realDelta = 0;  // also NaN
    unscaledDelta_ = realDelta;
    unscaledTime_ += realDelta;
    delta_ = realDelta * timeScale_;
    time_ += delta_;
    ++frameCount_;
    fixedStepsThisFrame_ = 0;
    inFixedStep_ = false;
}

bool Clock::BeginFixedStep() {
    inFixedStep_ = false;
    const double step = fixedDeltaTime_;
    if (fixedTime_ + step > time_) return false;
    if (fixedStepsThisFrame_ == kMaxFixedSteps) {
        // Keep the phase of the step grid but forget the steps that did not fit.
        const double behind = time_ - fixedTime_;
        fixedTime_ += step * static_cast<double>(static_cast<std::int64_t>(behind / step));
        return false;
    }
    ++fixedStepsThisFrame_;
    fixedTime_ += step;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
