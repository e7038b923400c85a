// Ogg Vorbis bytes, decoded whole as the short sounds are and streamed as the music is.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_decoders.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

// libvorbisfile 1.3.7 loses a few bytes of its serial number list when opening some damaged
// streams fails; that is the library's (8 bytes a refused file), not a leak of ours to chase.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (auto whole = engine::DecodeOgg("fuzz", bytes)) Check((*whole)->frames() >= 0);

    auto streamed = engine::OpenOggStream("fuzz", {bytes.begin(), bytes.end()});
    if (!streamed) return 0;
    Check((*streamed)->frames() > 0);
    // Play it looping, from the start and from its middle, a few blocks each.
    engine::AudioMixer mixer;
    engine::AudioSource source = mixer.CreateSource();
    source.SetClip(*streamed);
    source.SetLoop(true);
    source.Play();
    std::vector<float> block(2 * 4096);
    for (const double at : {0.0, (*streamed)->length() / 2}) {
        source.SetTime(at);
        for (int i = 0; i < 3; ++i) {
            mixer.Mix(block.data(), 4096);
            for (float v : block) Check(std::fabs(v) <= 1.0f);
        }
    }
    return 0;
}
