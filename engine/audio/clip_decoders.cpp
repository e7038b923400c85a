/*
 * Chooses how sound bytes become a clip by looking at their first four bytes. DecodeClip decodes
 * the whole sound at once, while StreamClip passes ownership of the encoded bytes on for decoding
 * during playback. Both return the failure to the caller as well as logging it.
 */
#include "engine/audio/clip_decoders.h"

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

// The size is tested first, so memcmp does not read past a shorter input.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

}  // namespace

Result<ClipPtr> DecodeClip(std::string name, std::span<const std::uint8_t> bytes) {
    // Copied because name is moved into the decoder before the warning may need it.
    const std::string label = name;
    // The content's sounds are all Ogg Vorbis.
    Result<ClipPtr> clip = StartsWith(bytes, "OggS")
                               ? DecodeOgg(std::move(name), bytes)
                               : Result<ClipPtr>::Fail("unknown sound format");
    if (!clip) LogWarning("Audio clip \"" + label + "\" not loaded: " + clip.error());
    return clip;
}

Result<ClipPtr> StreamClip(std::string name, std::vector<std::uint8_t> bytes) {
    // Data without the Ogg mark goes to DecodeClip, which fails and logs it, so the warning
    // appears once.
    if (!StartsWith(bytes, "OggS")) return DecodeClip(std::move(name), bytes);
    const std::string label = name;
    Result<ClipPtr> clip = OpenOggStream(std::move(name), std::move(bytes));
    if (!clip) LogWarning("Audio clip \"" + label + "\" not loaded: " + clip.error());
    return clip;
}

}  // namespace engine
