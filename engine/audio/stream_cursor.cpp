/*
 * Serves one streamed voice through two buffers: source_ holds decoded frames at the track's own
 * rate and buffer_ holds frames at the mixer's rate. Prepare() fills buffer_ ahead of playback,
 * interpolating each output frame between two source frames and reading more of the stream when
 * they are not held. Peek() then exposes the ready frames and Consume() moves past them, so a
 * block goes Prepare, Peek, Consume with matching positions. A failure is latched in fault_, after
 * which Prepare() does no work and Peek() returns nothing.
 */
#include "engine/audio/stream_cursor.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Source frames decoded at a time: a packet's worth, so little is held ahead.
constexpr int kSourceChunk = 1024;

}  // namespace

// source_ has room for a full chunk plus the frame or two that interpolation may still hold when
// the next chunk is read.
StreamCursor::StreamCursor(std::shared_ptr<const StreamedTrack> track)
    : track_(std::move(track)),
      source_(static_cast<std::size_t>(kSourceChunk + 2) * kMixChannels),
      buffer_(static_cast<std::size_t>(kAheadFrames) * kMixChannels) {
    // With the fault set here, Prepare() returns before it can touch a null track_.
    if (!track_ || track_->sourceFrames <= 0) {
        Fail("no track");
        return;
    }
    frames_ = MixFrames(track_->sourceFrames, track_->rate);
    if (file_.Open(track_->bytes) != 0) Fail("not an Ogg Vorbis stream");
}

// The release store pairs with the acquire load in fault().
void StreamCursor::Fail(const char* why) {
    bufferCount_ = 0;
    fault_.store(why, std::memory_order_release);
}

void StreamCursor::Prepare(std::int64_t position, bool loop, int frames) {
    if (fault()) return;
    if (position >= frames_) {
        if (!loop) return;
        position = 0;
    }
    // An empty buffer still continues if the decoder stands at this very frame, which saves a
    // seek. After a 1000-frame track is played out, head_ has wrapped to 0 but next_ is 1000, so
    // asking for 0 restarts.
    const bool continues = position == head_ && (bufferCount_ > 0 || next_ == position);
    if (!continues) Restart(position);
    // With 8192 frames buffered and blocks of 2048, three further calls return here and the next
    // one decodes.
    if (bufferCount_ >= std::min(frames, kMaxFrames)) return;
    // The producers append at bufferStart_ + bufferCount_ and check only the count against
    // kAheadFrames, so the frames must start at the front or the writes would run past the buffer.
    if (bufferStart_ > 0) {
        std::copy_n(buffer_.begin() + 2 * bufferStart_, 2 * bufferCount_, buffer_.begin());
        bufferStart_ = 0;
    }
    while (bufferCount_ < kAheadFrames && !fault()) {
        if (next_ == frames_) {
            // Only the decoding side wraps here. head_ stays, so the buffer may hold the track's
            // end followed directly by its start; Consume() wraps head_ later.
            if (!loop || !SeekSource(0)) return;
            next_ = 0;
        }
        const auto wanted =
            static_cast<int>(std::min<std::int64_t>(kAheadFrames - bufferCount_, frames_ - next_));
        // A frame whose source frames are not both held reads on (or, past a short stream's
        // end, plays silence) one at a time; the rest come from what is held in one run.
        if (ProduceHeldFrames(wanted) == 0) ProduceFrame();
    }
}

// The span points into buffer_, so it is good only until the next Prepare(). It may be shorter
// than asked for.
std::span<const std::int16_t> StreamCursor::Peek(std::int64_t position, int frames) const {
    if (fault() || position != head_) return {};
    const int n = std::clamp(frames, 0, bufferCount_);
    return {buffer_.data() + 2 * bufferStart_, static_cast<std::size_t>(2 * n)};
}

void StreamCursor::Consume(int frames) {
    const int n = std::clamp(frames, 0, bufferCount_);
    bufferStart_ += n;
    bufferCount_ -= n;
    head_ += n;
    // One subtraction is enough as long as a call does not run beyond the track's end: at head_
    // 900 of 1000, consuming 100 gives 1000, then 0.
    if (head_ >= frames_) head_ -= frames_;
}

void StreamCursor::Restart(std::int64_t position) {
    bufferStart_ = bufferCount_ = 0;
    head_ = next_ = position;
    SeekSource(SourcePointOf(position, track_->rate, track_->sourceFrames).first);
}

bool StreamCursor::SeekSource(std::int64_t sourceFrame) {
    sourceFirst_ = sourceFrame;
    sourceBegin_ = sourceCount_ = 0;
    // Cleared so that reading can resume after the stream had already run out, as on each loop.
    sourceEnded_ = false;
    if (ov_pcm_seek(file_.get(), sourceFrame) == 0) return true;
    Fail("seek failed");
    return false;
}

int StreamCursor::ProduceHeldFrames(int count) {
    const std::int64_t heldEnd = sourceFirst_ + sourceCount_;
    const std::int16_t* held = source_.data() + 2 * sourceBegin_;
    std::int16_t* out = buffer_.data() + 2 * (bufferStart_ + bufferCount_);
    int made = 0;
    for (; made < count; ++made) {
        const SourcePoint p = SourcePointOf(next_ + made, track_->rate, track_->sourceFrames);
        // Nothing is read here; a result of 0 tells Prepare() to let ProduceFrame() read on.
        if (p.first < sourceFirst_ || p.second >= heldEnd) break;
        const std::int16_t* a = held + 2 * (p.first - sourceFirst_);
        const std::int16_t* b = held + 2 * (p.second - sourceFirst_);
        out[2 * made] = Interpolate16(a[0], b[0], p.weight);
        out[2 * made + 1] = Interpolate16(a[1], b[1], p.weight);
    }
    bufferCount_ += made;
    next_ += made;
    return made;
}

void StreamCursor::ProduceFrame() {
    const SourcePoint p = SourcePointOf(next_, track_->rate, track_->sourceFrames);
    // Frames before the one needed are done with.
    const auto drop =
        static_cast<int>(std::clamp<std::int64_t>(p.first - sourceFirst_, 0, sourceCount_));
    // Holding frames 100 to 1123 and needing 1123 and 1124, this drops 1023 and keeps one;
    // HasSource() then reads the chunk with 1124.
    sourceBegin_ += drop;
    sourceCount_ -= drop;
    sourceFirst_ += drop;
    // A stream that ends short of what its headers said plays silence to its stated end.
    auto sample = [&](std::int64_t frame, int channel) -> std::int16_t {
        // This must come before the index is computed, since a read may move the held frames and
        // change sourceBegin_.
        if (!HasSource(frame)) return 0;
        return source_[static_cast<std::size_t>(2 * (sourceBegin_ + frame - sourceFirst_) +
                                                channel)];
    };
    std::int16_t* out = buffer_.data() + 2 * (bufferStart_ + bufferCount_);
    for (int c = 0; c < kMixChannels; ++c)
        out[c] = Interpolate16(sample(p.first, c), sample(p.second, c), p.weight);
    ++bufferCount_;
    ++next_;
}

bool StreamCursor::HasSource(std::int64_t sourceFrame) {
    while (sourceFrame >= sourceFirst_ + sourceCount_)
        if (sourceEnded_ || !ReadSource()) return false;
    return sourceFrame >= sourceFirst_;
}

bool StreamCursor::ReadSource() {
    if (sourceBegin_ > 0) {  // at most a frame or two are left: move them to the front
        std::copy_n(source_.begin() + 2 * sourceBegin_, 2 * sourceCount_, source_.begin());
        sourceBegin_ = 0;
    }
    const int room = static_cast<int>(source_.size() / 2) - sourceCount_;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(file_.get(), &pcm, std::min(room, kSourceChunk), &section);
        if (got == OV_HOLE) continue;  // a gap in the data; play what follows, as a whole decode
        if (got == 0) {
            sourceEnded_ = true;
            return false;
        }
        if (got < 0) {
            Fail("corrupt Ogg Vorbis data");
            return false;
        }
        const vorbis_info* now = ov_info(file_.get(), section);
        // Checked on every read because a chained stream can change format midway, while the rate
        // conversion assumes the track's one rate.
        if (!now || now->channels != track_->channels || now->rate != track_->rate) {
            Fail("chained streams with differing formats");
            return false;
        }
        std::int16_t* out = source_.data() + 2 * sourceCount_;
        const bool mono = track_->channels == 1;
        for (long i = 0; i < got; ++i) {
            out[2 * i] = ToSample16(pcm[0][i]);
            // Mono is doubled here, so everything after this handles stereo only.
            out[2 * i + 1] = mono ? out[2 * i] : ToSample16(pcm[1][i]);
        }
        sourceCount_ += static_cast<int>(got);
        return true;
    }
}

}  // namespace engine
