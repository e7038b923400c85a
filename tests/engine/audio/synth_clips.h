#pragma once
// Clips made in the tests, so expected samples are known exactly.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing {

inline ClipPtr ConstantClip(float value, std::int64_t frames) {
    return std::make_shared<const AudioClip>(
        "constant", std::vector<float>(static_cast<std::size_t>(frames) * 2, value));
}

// Frame i holds +i/32768 on the left and -i/32768 on the right (exact in a 16-bit clip, for
// up to 32767 frames), so a captured sample tells which frame of the clip was played.
inline float IndexValue(std::int64_t frame) {
    return static_cast<float>(frame) / 32768.0f;
}

inline ClipPtr IndexClip(std::int64_t frames) {
    std::vector<float> s(static_cast<std::size_t>(frames) * 2);
    for (std::int64_t i = 0; i < frames; ++i) {
        s[static_cast<std::size_t>(2 * i)] = IndexValue(i);
        s[static_cast<std::size_t>(2 * i + 1)] = -IndexValue(i);
    }
    return std::make_shared<const AudioClip>("index", std::move(s));
}

}  // namespace engine::testing
