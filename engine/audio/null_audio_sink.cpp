/*
 * Drives the mixer from elapsed game time, mixing in blocks through one reused buffer and keeping
 * a copy if capture is on.
 */
#include "engine/audio/null_audio_sink.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBlockFrames = 1024;
// Absorbs the rounding of sums like 60 × (1/60 s) so they land on the whole frame.
constexpr double kFrameEpsilon = 1e-6;

}  // namespace

NullAudioSink::NullAudioSink(AudioMixer& mixer)
    : mixer_(mixer), scratch_(static_cast<std::size_t>(kBlockFrames) * kMixChannels) {}

void NullAudioSink::Advance(double seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    elapsedFrames_ += seconds * kMixRate;
    const auto target = static_cast<std::int64_t>(std::floor(elapsedFrames_ + kFrameEpsilon));
    // Compares running totals, so fractions carry over. A first step of 0.05 s is 2400 frames,
    // mixed as 1024, 1024 and 352.
    while (framesMixed_ < target) {
        const auto n =
            static_cast<int>(std::min<std::int64_t>(kBlockFrames, target - framesMixed_));
        mixer_.Mix(scratch_.data(), n);
        if (capture_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.begin() + 2 * n);
        framesMixed_ += n;
    }
}

}  // namespace engine
