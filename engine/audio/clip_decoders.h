#pragma once
// Turn encoded sound files held in memory into clips at the mixer's format.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine {

// Ogg Vorbis, mono or stereo.
Result<ClipPtr> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);

// Ogg Vorbis kept encoded and decoded while it plays (a streamed clip): only the headers and
// the first packet are read here.
Result<ClipPtr> OpenOggStream(std::string name, std::vector<std::uint8_t> bytes);

// Picks the decoder by the file's magic bytes; logs a warning naming the clip on failure.
Result<ClipPtr> DecodeClip(std::string name, std::span<const std::uint8_t> bytes);

// The same for long sounds, which are streamed.
Result<ClipPtr> StreamClip(std::string name, std::vector<std::uint8_t> bytes);

}  // namespace engine
