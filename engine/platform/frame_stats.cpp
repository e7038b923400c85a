/*
 * Keeps running totals of frames and draw calls, and works out averages only when Line is called,
 * from those totals and the CPU time sampled at construction.
 */
#include "engine/platform/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {

double ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double PeakResidentMiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

FrameStats::FrameStats() : cpuAtStart_(ThreadCpuSeconds()) {}

void FrameStats::CountRendered(int drawCalls) {
    ++rendered_;
    drawCallSum_ += drawCalls;
    drawCallMax_ = std::max(drawCallMax_, drawCalls);
}

std::string FrameStats::Line() const {
    // A run that rendered nothing reports 0 instead of dividing by zero; 300 draw calls over 200
    // rendered frames give 1.5.
    const double meanCalls = rendered_ > 0 ? double(drawCallSum_) / double(rendered_) : 0;
    // The divisor is the count of frames run, not of frames rendered, so idle frames lower this
    // figure.
    const double cpuMs = frames_ > 0 ? (ThreadCpuSeconds() - cpuAtStart_) * 1000 / frames_ : 0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "stats: frames=%ld rendered=%ld draw_calls_mean=%.1f draw_calls_max=%d "
                  "cpu_ms_per_frame=%.3f peak_rss_mib=%.1f",
                  frames_, rendered_, meanCalls, drawCallMax_, cpuMs, PeakResidentMiB());
    return line;
}

}  // namespace engine
