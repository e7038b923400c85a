#pragma once
// Turn encoded sound files held in memory into clips at the mixer's format.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine {

// RIFF/WAVE with PCM 8, 16, 24 or 32-bit integer or 32-bit float samples, mono or stereo.
Result<ClipPtr> DecodeWav(std::string name, std::span<const std::uint8_t> bytes);

// Ogg Vorbis, mono or stereo.
Result<ClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);

// Picks the decoder by the file's magic bytes; logs a warning naming the clip on failure.
Result<ClipPtr> DecodeClip(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace engine
