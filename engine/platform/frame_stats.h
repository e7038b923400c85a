#pragma once
// The figures `--stats` prints at exit: frames run, frames rendered and presented, draw calls
// over the rendered frames, the main thread's CPU time per frame and the peak resident memory.
#include <cstdint>
#include <string>

namespace engine {

class FrameStats {
  public:
    FrameStats();  // starts the main thread's CPU clock; construct on the main thread

    void CountFrame() { ++frames_; }
    void CountRendered(int drawCalls);

    long frames() const { return frames_; }
    long rendered() const { return rendered_; }
    // "stats: frames=N rendered=N draw_calls_mean=X draw_calls_max=N cpu_ms_per_frame=X
    // peak_rss_mib=X", read on the main thread.
    std::string Line() const;

  private:
    long frames_ = 0;
    long rendered_ = 0;
    std::int64_t drawCallSum_ = 0;
    int drawCallMax_ = 0;
    double cpuAtStart_ = 0;
};

// CPU seconds the calling thread has used.
double ThreadCpuSeconds();
// The process's peak resident set size in MiB.
double PeakResidentMiB();

}  // namespace engine
