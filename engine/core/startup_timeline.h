#pragma once
// Steady-clock stamps of the steps from the program's start to its first frame on screen, so
// `--timeline` can say where the time before the splash shows goes.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class StartupTimeline {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Stamps are counted from `origin` (the program's start).
    explicit StartupTimeline(TimePoint origin = std::chrono::steady_clock::now());

    // The step that ended now.
    void Mark(std::string step) { Mark(std::move(step), std::chrono::steady_clock::now()); }
    void Mark(std::string step, TimePoint at);

    // One line a step, in order: "timeline: window and GL context 98.1 ms, at 112.0 ms".
    std::vector<std::string> Lines() const;
    // Milliseconds from the origin to the last stamp of `step`; negative if it was never made.
    double MsAt(const std::string& step) const;

  private:
    struct Stamp {
        std::string step;
        TimePoint at;
    };
    TimePoint origin_;
    std::vector<Stamp> stamps_;
};

}  // namespace engine
