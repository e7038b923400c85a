/*
 * Turns a command string into a call on the sound manager. ParseSoundCommand splits off the name
 * and reads the options into a SoundCommand, PickSoundVolume reduces its volume range to one
 * value, and the create, stop and set-volume functions pass the results on. The SoundCommands
 * methods supply the runtime's services and their own markers. Malformed options are not reported;
 * they end up as the defaults.
 */
#include "toolkit/sound_commands.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace {

// Builds a new text rather than replacing in place: GCC 12 takes the in-place replace for an
// overlapping copy (a false -Wrestrict warning) once this is inlined.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match at the same place forever, since start would never advance.
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // The search goes on in the old text after each match, so text formed by a replacement is not
    // searched again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start);
    text = std::move(out);
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The text between `marker` and the next ")"; none when the marker is missing, starts the
// text, or is not closed.
std::optional<std::string_view> MarkerArgument(std::string_view options, std::string_view marker) {
    const std::size_t at = options.find(marker);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view rest = options.substr(at + marker.size());
    const std::size_t close = rest.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    return rest.substr(0, close);
}

int ReadUnique(std::string_view options, std::string_view name, std::string_view marker) {
    auto arg = MarkerArgument(options, marker);
    if (!arg) return -1;
    // 'unique()' stands for the sound's own name.
    return SoundIdFromText(arg->empty() ? name : *arg);
}

void ReadVolume(std::string_view options, std::string_view marker, SoundCommand& out) {
    auto arg = MarkerArgument(options, marker);
    if (!arg || arg->empty()) return;
    const std::string_view v = *arg;
    const std::size_t tilde = v.find('~');
    if (tilde == std::string_view::npos) {
        // One number sets both ends, so no random pick follows: "0.4" gives 0.4 to 0.4. An
        // unreadable one gives 1.
        out.volumeLow = out.volumeHigh = ReadSoundNumber(v).value_or(1.0f);
        return;
    }
    // Only the first two pieces count, as when splitting at every "~".
    const std::string_view second = v.substr(tilde + 1);
    auto low = ReadSoundNumber(v.substr(0, tilde));
    auto high = ReadSoundNumber(second.substr(0, second.find('~')));
    // Both ends must read, or the range stays 1 to 1: "0.2~0.6~0.9" gives 0.2 to 0.6, while "0.2~"
    // changes nothing.
    if (low && high) {
        out.volumeLow = *low;
        out.volumeHigh = *high;
    }
}

}  // namespace

// A pass of ReplaceAll takes only one space from beside a comma, so the loops repeat until none is
// left: "a,  b" becomes "a, b", then "a,b".
std::string NormalizeSoundCommand(std::string text) {
    while (text.find(", ") != std::string::npos) ReplaceAll(text, ", ", ",");
    while (text.find(" ,") != std::string::npos) ReplaceAll(text, " ,", ",");
    return text;
}

SoundCommand ParseSoundCommand(const std::string& parameters, const SoundMarkers& markers) {
    SoundCommand out;
    if (parameters.find(',') == std::string::npos) {
        out.name = parameters;
        return out;
    }
    out.hasOptions = true;
    const std::string normalized = NormalizeSoundCommand(parameters);
    out.name = normalized.substr(0, normalized.find(','));
    // The name stays in front, so the first option keeps the comma its default marker starts with.
    // Removing the inner spaces lets "volume( 0.2 ~ 0.6 )" read like "volume(0.2~0.6)"; out.name
    // was taken before and keeps its own.
    const std::string options = WithoutSpaces(normalized);
    out.loop = options.find(markers[0]) != std::string::npos;
    out.interrupt = options.find(markers[1]) != std::string::npos;
    out.unique = ReadUnique(options, out.name, markers[2]);
    ReadVolume(options, markers[3], out);
    return out;
}

int SoundIdFromText(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    const auto signedHash = static_cast<std::int32_t>(hash);
    // The lowest value has no positive counterpart in 32 bits.
    if (signedHash == INT32_MIN) return INT32_MAX;
    // Dropping the sign means that a hash and its negative share one id.
    return signedHash < 0 ? -signedHash : signedHash;
}

std::optional<float> ReadSoundNumber(std::string_view text) {
    // A leading "+" is allowed, as by the usual decimal parsers; from_chars alone refuses it.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus sign itself, so "+-1" would otherwise read as -1.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    float value = 0;
    const char* end = text.data() + text.size();
    auto [last, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Checking `last` refuses trailing text such as "0.5x"; the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || last != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

float PickSoundVolume(const SoundCommand& command, engine::Random* random) {
    float value = command.volumeLow;
    if (command.volumeHigh != command.volumeLow && random)
        value = random->Range(command.volumeLow, command.volumeHigh);
    // Clamping comes after the pick, so a range of 0.5 to 1.5 yields exactly 1 for about half of
    // the picks.
    return std::clamp(value, 0.0f, 1.0f);
}

Sound* CreateSoundFromCommand(SoundManager& sounds, engine::Random* random,
                              const std::string& parameters, const SoundMarkers& markers) {
    const SoundCommand c = ParseSoundCommand(parameters, markers);
    // Without a comma the text goes on unchanged, and no volume is picked or passed.
    if (!c.hasOptions) return sounds.PlaySound(parameters);
    return sounds.PlaySound(c.name, {.loop = c.loop,
                                     .volume = PickSoundVolume(c, random),
                                     .unique = c.unique,
                                     .interrupts = c.interrupt});
}

void StopSoundFromCommand(SoundManager& sounds, const std::string& parameters,
                          const SoundMarkers& markers) {
    const SoundCommand c = ParseSoundCommand(parameters, markers);
    // Only the name and id matter here; loop, interrupt and volume options are parsed but not
    // used.
    sounds.StopSound(c.name, c.hasOptions ? c.unique : -1);
}

void SetVolumeFromCommand(SoundManager& sounds, engine::Random* random,
                          const std::string& parameters, const SoundMarkers& markers) {
    const SoundCommand c = ParseSoundCommand(parameters, markers);
    // A bare name carries no volume, and going on would set the default of 1. Options without a
    // volume, as in "a,loop", do set 1.
    if (!c.hasOptions) return;
    sounds.SetVolume(c.name, PickSoundVolume(c, random), c.unique);
}

void SoundCommands::PlaySound(const std::string& parameters) {
    CreateSound(parameters);
}

Sound* SoundCommands::CreateSound(const std::string& parameters) {
    return CreateSoundFromCommand(SoundManager::Of(runtime()), &runtime().random(), parameters,
                                  markers);
}

void SoundCommands::StopSound(const std::string& parameters) {
    StopSoundFromCommand(SoundManager::Of(runtime()), parameters, markers);
}

void SoundCommands::SetVolume(const std::string& parameters) {
    SetVolumeFromCommand(SoundManager::Of(runtime()), &runtime().random(), parameters, markers);
}
