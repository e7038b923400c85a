/*
 * Controls one voice of the shared table through a movable handle. Each operation passes a small
 * function to the table's Edit, which runs it on the voice in this handle's slot under the table's
 * lock, so a change of several fields is seen as a whole by the mixing thread. Costly work such as
 * opening streams and dropping clips is kept outside that lock. A handle without a table returns
 * early with a neutral value.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/voice_table.h"

namespace engine {

AudioSource::AudioSource(std::shared_ptr<VoiceTable> table, int slot)
    : table_(std::move(table)), slot_(slot) {}

AudioSource::~AudioSource() {
    Free();
}

// Moving leaves the other handle without a table, so its destructor releases nothing and the slot
// keeps a single owner.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : table_(std::move(other.table_)), slot_(std::exchange(other.slot_, -1)) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    // Without this check a self-move would free the handle's own voice.
    if (this != &other) {
        Free();
        table_ = std::move(other.table_);
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

// Release needs the table, so it comes before the reset; a second call finds no table and does
// nothing.
void AudioSource::Free() {
    if (!table_) return;
    ClipPtr dropped = table_->Release(slot_);  // released here, outside the table's lock
    table_.reset();
    slot_ = -1;
}

void AudioSource::SetClip(ClipPtr clip) {
    if (!table_) return;
    // Opened here, outside the lock: each voice decodes a streamed clip at its own place.
    std::shared_ptr<StreamCursor> stream =
        clip && clip->streamed() ? std::make_shared<StreamCursor>(clip->track()) : nullptr;
    // Clip, stream and position change in one edit, so the mixer can't pair the new clip with the
    // old stream. Volume and loop are kept.
    table_->Edit(slot_, [&](Voice& v) {
        // The old clip and stream leave with `clip` and `stream`, after the lock.
        std::swap(v.clip, clip);
        std::swap(v.stream, stream);
        // Lets a fault in the new stream be reported, even if the previous one already was.
        v.faultReported = false;
        v.state = VoiceState::Stopped;
        v.position = 0;
    });
}

std::optional<std::string> AudioSource::TakeStreamFault() {
    if (!table_) return std::nullopt;
    // Testing and setting the flag in the same edit makes a fault come out only once. The string
    // is built after the edit, so its allocation does not hold up the mixer.
    const char* fault = table_->Edit(slot_, [](Voice& v) -> const char* {
        if (!v.stream || v.faultReported || !v.stream->fault()) return nullptr;
        v.faultReported = true;
        return v.stream->fault();
    });
    if (!fault) return std::nullopt;
    return std::string(fault);
}

ClipPtr AudioSource::clip() const {
    if (!table_) return nullptr;
    return table_->Edit(slot_, [](Voice& v) { return v.clip; });
}

void AudioSource::Play() {
    if (!table_) return;
    table_->Edit(slot_, [](Voice& v) {
        if (!v.clip) return;  // nothing to play: stays stopped
        // Only a playing voice is rewound; a paused or stopped one starts from the position it
        // holds.
        if (v.state == VoiceState::Playing) v.position = 0;
        v.state = VoiceState::Playing;
    });
}

void AudioSource::Pause() {
    if (!table_) return;
    table_->Edit(slot_, [](Voice& v) {
        // A stopped voice is left alone, so a later UnPause can't start it.
        if (v.state == VoiceState::Playing) v.state = VoiceState::Paused;
    });
}

void AudioSource::UnPause() {
    if (!table_) return;
    table_->Edit(slot_, [](Voice& v) {
        if (v.state == VoiceState::Paused) v.state = VoiceState::Playing;
    });
}

void AudioSource::Stop() {
    if (!table_) return;
    // The clip stays in place, so Play() can start it again.
    table_->Edit(slot_, [](Voice& v) {
        v.state = VoiceState::Stopped;
        v.position = 0;
    });
}

bool AudioSource::isPlaying() const {
    if (!table_) return false;
    return table_->Edit(slot_, [](Voice& v) { return v.state == VoiceState::Playing; });
}

bool AudioSource::isPaused() const {
    if (!table_) return false;
    return table_->Edit(slot_, [](Voice& v) { return v.state == VoiceState::Paused; });
}

double AudioSource::time() const {
    if (!table_) return 0.0;
    return table_->Edit(slot_, [](Voice& v) { return static_cast<double>(v.position) / kMixRate; });
}

// Moves the position without changing the state: 1.5 s becomes frame 72000, and 10 s in a
// one-second clip becomes its end, 48000.
void AudioSource::SetTime(double seconds) {
    if (!table_) return;
    table_->Edit(slot_, [&](Voice& v) {
        const std::int64_t length = v.clip ? v.clip->frames() : 0;
        // NaN and infinity go to the start, as they can't be turned into a frame number.
        const double frame = std::isfinite(seconds) ? std::round(seconds * kMixRate) : 0.0;
        // The inner clamp runs while the value is still a double, because converting one beyond
        // the 64-bit range is undefined; the outer clamp then applies the clip's length.
        v.position = std::clamp(static_cast<std::int64_t>(std::clamp(frame, 0.0, 9.0e15)),
                                std::int64_t{0}, length);
    });
}

float AudioSource::volume() const {
    if (!table_) return 0.0f;
    return table_->Edit(slot_, [](Voice& v) { return v.volume; });
}

void AudioSource::SetVolume(float volume) {
    if (!table_) return;
    table_->Edit(slot_, [&](Voice& v) { v.volume = ClampVolume(volume); });
}

bool AudioSource::loop() const {
    if (!table_) return false;
    return table_->Edit(slot_, [](Voice& v) { return v.loop; });
}

void AudioSource::SetLoop(bool loop) {
    if (!table_) return;
    table_->Edit(slot_, [&](Voice& v) { v.loop = loop; });
}

}  // namespace engine
