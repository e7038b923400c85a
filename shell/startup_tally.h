#pragma once
// The start-up's counts for its log: the slices run under the splash (how many, over how many
// frames, the longest of each kind) and the frames at which the preload ended, the delay ended,
// Home took input and the fade ended.
#include <cstdint>
#include <map>
#include <string>

#include "shell/startup_slice.h"

class StartupTally {
  public:
    void CountSlice(const StartupSlice& slice, double ms, std::int64_t frame);
    void PreloadEnded(std::int64_t frame) { preloadEndFrame_ = frame; }
    void DelayEnded(std::int64_t frame) { delayEndFrame_ = frame; }
    void TookInput(std::int64_t frame) { inputFrame_ = frame; }
    void FadeEnded(std::int64_t frame) { fadeEndFrame_ = frame; }
    void ObjectsMadeInHandOver(int count) { madeInHandOver_ = count; }

    int slicesDone() const { return slicesDone_; }
    int mostSlicesInAFrame() const { return mostSlicesInAFrame_; }
    std::int64_t inputFrame() const { return inputFrame_; }

    // "startup: N preload slices over M splash frames, ..."; `screen` is the one taking input.
    std::string Summary(const std::string& screen) const;
    // "startup: the longest slice of each kind: sound 2.1 ms (ui_victory), ..."; empty if none.
    std::string LongestOfEachKind() const;

  private:
    struct SliceTime {
        double ms = 0;
        std::string name;
    };
    int slicesDone_ = 0;
    int mostSlicesInAFrame_ = 0;
    int slicesThisFrame_ = 0;
    std::int64_t sliceFrame_ = -1;
    std::int64_t sliceFrames_ = 0;
    double longestMs_ = 0;
    std::map<SliceKind, SliceTime> longestOfKind_;
    std::int64_t preloadEndFrame_ = -1;
    std::int64_t delayEndFrame_ = -1;
    std::int64_t inputFrame_ = -1;
    std::int64_t fadeEndFrame_ = -1;
    int madeInHandOver_ = -1;
};
