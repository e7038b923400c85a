// Sound command strings as scenes write them: 'name, loop, int, unique(id), volume(a~b)'.
#include "toolkit/sound_commands.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace {

// Aborting ends the process, which the fuzzer reports together with the input that caused it.
void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string normalized = NormalizeSoundCommand(text);
    Check(normalized.find(", ") == std::string::npos && normalized.find(" ,") == std::string::npos);
    // Normalizing is done in one go: a second run must change nothing.
    Check(NormalizeSoundCommand(normalized) == normalized);

    const SoundCommand command = ParseSoundCommand(text);
    Check(command.hasOptions == (text.find(',') != std::string::npos));
    Check(command.name.find(',') == std::string::npos);
    Check(command.unique >= -1);
    // Seeded from the input's size, so a failing input draws the same random numbers when it is
    // run again.
    engine::Random random(static_cast<std::uint32_t>(size));
    // The volume must stay within 0 to 1 both without a random generator and with one.
    for (engine::Random* r : {static_cast<engine::Random*>(nullptr), &random}) {
        const float volume = PickSoundVolume(command, r);
        Check(volume >= 0 && volume <= 1);
    }

    Check(SoundIdFromText(text) >= 0);
    // Text that holds no number is fine, but a number that is read can't be infinite or NaN.
    if (const auto number = ReadSoundNumber(text)) Check(std::isfinite(*number));

    // The sound manager is stubbed out, so the commands only parse.
    engine::Runtime runtime;
    // Declared after the runtime it is given, so it is destroyed first.
    SoundManager sounds(runtime);
    CreateSoundFromCommand(sounds, &random, text);
    StopSoundFromCommand(sounds, text);
    SetVolumeFromCommand(sounds, &random, text);
    return 0;
}
