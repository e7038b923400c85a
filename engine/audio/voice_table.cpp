#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kKnee = 0.8f;

// Wraps a looping voice or stops a one-shot once it reaches the clip's end; false when stopped.
bool HandleEnd(Voice& v, std::int64_t length) {
    if (v.position < length) return true;
    v.position = 0;
    if (v.loop && length > 0) return true;
    v.state = VoiceState::Stopped;
    return false;
}

// From the stream's buffer, which Prepare() filled for this block; what it lacks (a fault, or the
// main thread moving the voice meanwhile) is silence, and the voice's time runs on regardless.
void RenderStream(Voice& v, float* out, int frames) {
    const std::int64_t length = v.clip->frames();
    const float gain = v.volume * AudioClip::kSampleScale;
    for (int done = 0; done < frames;) {
        if (!HandleEnd(v, length)) return;
        const auto take =
            static_cast<int>(std::min<std::int64_t>(frames - done, length - v.position));
        const std::span<const std::int16_t> in = v.stream->Peek(v.position, take);
        float* dst = out + 2 * done;
        for (std::size_t i = 0; i < in.size(); ++i) dst[i] += float(in[i]) * gain;
        v.stream->Consume(static_cast<int>(in.size() / 2));
        done += take;
        v.position += take;
    }
    HandleEnd(v, length);
}

void RenderVoice(Voice& v, float* out, int frames) {
    if (v.stream) return RenderStream(v, out, frames);
    const std::int64_t length = v.clip->frames();
    const std::int16_t* src = v.clip->samples().data();
    const float gain = v.volume * AudioClip::kSampleScale;
    for (int done = 0; done < frames;) {
        if (!HandleEnd(v, length)) return;
        const auto take =
            static_cast<int>(std::min<std::int64_t>(frames - done, length - v.position));
        const std::int16_t* in = src + 2 * v.position;
        float* dst = out + 2 * done;
        for (int i = 0; i < 2 * take; ++i) dst[i] += float(in[i]) * gain;
        done += take;
        v.position += take;
    }
    // A one-shot ending on this block's last frame reports stopped now, not one block late.
    HandleEnd(v, length);
}

}  // namespace

float ClampVolume(float v) {
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}

float SoftClip(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

VoiceTable::VoiceTable() {
    voices_.reserve(64);
    toFill_.reserve(8);
}

int VoiceTable::Allocate() {
    std::lock_guard lock(mutex_);
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(voices_.size());
        voices_.emplace_back();
    }
    voices_[static_cast<std::size_t>(slot)] = Voice{};
    voices_[static_cast<std::size_t>(slot)].used = true;
    return slot;
}

ClipPtr VoiceTable::Release(int slot) {
    std::lock_guard lock(mutex_);
    Voice& v = voices_[static_cast<std::size_t>(slot)];
    ClipPtr clip = std::move(v.clip);
    v = Voice{};
    freeSlots_.push_back(slot);
    return clip;
}

float VoiceTable::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void VoiceTable::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = ClampVolume(volume);
}

bool VoiceTable::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void VoiceTable::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

int VoiceTable::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size() - freeSlots_.size());
}

void VoiceTable::Mix(float* out, int frames) {
    std::lock_guard mixing(mixing_);
    for (int done = 0; done < frames; done += StreamCursor::kMaxFrames)
        MixBlock(out + 2 * done, std::min(frames - done, StreamCursor::kMaxFrames));
}

void VoiceTable::MixBlock(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    {
        std::lock_guard lock(mutex_);
        if (paused_) return;
        // A voice at level 0 (the music track that is off) is not decoded: its time runs on,
        // and its stream seeks to it once it is heard again.
        for (Voice& v : voices_)
            if (v.used && v.state == VoiceState::Playing && v.stream && v.volume > 0 && master_ > 0)
                toFill_.push_back({v.stream, v.position, v.loop});
    }
    bool ended = false;
    for (StreamToFill& s : toFill_) {
        const bool failedBefore = s.stream->fault() != nullptr;
        s.stream->Prepare(s.position, s.loop, frames);
        ended = ended || (!failedBefore && s.stream->fault());
    }
    {
        std::lock_guard lock(mutex_);
        if (!paused_) {
            for (Voice& v : voices_) {
                if (!v.used || v.state != VoiceState::Playing || !v.clip) continue;
                RenderVoice(v, out, frames);
                ended = ended || v.state != VoiceState::Playing;
            }
            for (int i = 0; i < 2 * frames; ++i) out[i] = SoftClip(out[i] * master_);
        }
    }
    // After the lock: a stream the main thread has meanwhile let go of ends here.
    toFill_.clear();
    if (ended && wake_) wake_();
}

}  // namespace engine
