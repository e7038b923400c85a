#pragma once
// One voice's place in a streamed track: decodes a little ahead of playback into a small buffer
// of stereo 16-bit frames at the mixer's rate, converting as a whole-clip decode does, so both
// give the same samples. Made on the main thread; from then on only the thread that mixes uses
// it: Prepare() outside the voice table's lock (the decoding), Peek() and Consume() under it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_file.h"

namespace engine {

class StreamCursor {
  public:
    // The most frames one Prepare() is asked for: the mixer's block.
    static constexpr int kMaxFrames = 2048;
    // Frames a Prepare() that has to decode buffers at most: a few blocks at once, so the
    // decoder runs a quarter as often (its tables are cold after each wait for the device).
    static constexpr int kAheadFrames = 4 * kMaxFrames;

    explicit StreamCursor(std::shared_ptr<const StreamedTrack> track);
    StreamCursor(const StreamCursor&) = delete;
    StreamCursor& operator=(const StreamCursor&) = delete;

    std::int64_t frames() const { return frames_; }

    // Makes sure `frames` (at most kMaxFrames) frames from `position` on are buffered, past the
    // end back to the start when `loop`, else up to the end; a buffer of another position is
    // dropped first. When it decodes, it fills the buffer up to kAheadFrames.
    void Prepare(std::int64_t position, bool loop, int frames);
    // Up to `frames` buffered frames from `position` on (interleaved); none when the buffer
    // holds another position or decoding has failed.
    std::span<const std::int16_t> Peek(std::int64_t position, int frames) const;
    void Consume(int frames);

    // Why decoding stopped for good (the voice is silent from then on), or null.
    const char* fault() const { return fault_.load(std::memory_order_acquire); }

  private:
    void Restart(std::int64_t position);
    bool SeekSource(std::int64_t sourceFrame);
    bool HasSource(std::int64_t sourceFrame);
    bool ReadSource();
    // Buffers up to `count` frames while both their source frames are held; how many it made.
    int ProduceHeldFrames(int count);
    void ProduceFrame();
    void Fail(const char* why);

    std::shared_ptr<const StreamedTrack> track_;
    OggFile file_;
    std::int64_t frames_ = 0;

    // Decoded source frames, stereo: sourceCount_ of them from sourceBegin_, the first being
    // source frame sourceFirst_.
    std::vector<std::int16_t> source_;
    int sourceBegin_ = 0;
    int sourceCount_ = 0;
    std::int64_t sourceFirst_ = 0;
    bool sourceEnded_ = false;

    // Mixer-rate frames ready to play: bufferCount_ of them from bufferStart_, the first being
    // frame head_ of the track; next_ is the frame decoded after the last one buffered.
    std::vector<std::int16_t> buffer_;
    int bufferStart_ = 0;
    int bufferCount_ = 0;
    std::int64_t head_ = 0;
    std::int64_t next_ = 0;

    std::atomic<const char*> fault_{nullptr};
};

}  // namespace engine
