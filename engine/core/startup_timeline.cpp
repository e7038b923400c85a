/*
 * Collects named time stamps in call order and turns them into durations, both since the stamp
 * before and since the origin.
 */
#include "engine/core/startup_timeline.h"

#include <cstdio>

namespace engine {
namespace {

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

StartupTimeline::StartupTimeline(TimePoint origin) : origin_(origin) {}

void StartupTimeline::Mark(std::string step, TimePoint at) {
    stamps_.push_back({std::move(step), at});
}

std::vector<std::string> StartupTimeline::Lines() const {
    std::vector<std::string> lines;
    // Starting from the origin gives the first step a duration too: stamps at 10 and 25 ms print
    // 10.0 and then 15.0 ms.
    TimePoint previous = origin_;
    for (const Stamp& stamp : stamps_) {
        char figures[64];
        std::snprintf(figures, sizeof figures, " %.1f ms, at %.1f ms", Ms(stamp.at - previous),
                      Ms(stamp.at - origin_));
        lines.push_back("timeline: " + stamp.step + figures);
        previous = stamp.at;
    }
    return lines;
}

double StartupTimeline::MsAt(const std::string& step) const {
    // Searches backwards so that a repeated step reports its latest stamp.
    for (auto it = stamps_.rbegin(); it != stamps_.rend(); ++it)
        if (it->step == step) return Ms(it->at - origin_);
    return -1;
}

}  // namespace engine
