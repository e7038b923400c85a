/*
 * Folds each slice into running counts and maxima, then formats them with the recorded frame
 * numbers as log text. Frames start at -1 and Summary subtracts them as they are, so a distance
 * means something only once both its ends are set.
 */
#include "shell/startup_tally.h"

#include <algorithm>
#include <cstdio>

void StartupTally::CountSlice(const StartupSlice& slice, double ms, std::int64_t frame) {
    SliceTime& longest = longestOfKind_[slice.kind];
    // A new kind starts at 0 ms, so even a 0 ms slice leaves its name; on a tie the later slice
    // wins.
    if (ms >= longest.ms) longest = {ms, slice.name};
    longestMs_ = std::max(longestMs_, ms);
    // Slices on frames 7, 7 and 8 give two frames and a most of 2.
    if (frame != sliceFrame_) {
        sliceFrame_ = frame;
        slicesThisFrame_ = 0;
        ++sliceFrames_;
    }
    ++slicesDone_;
    mostSlicesInAFrame_ = std::max(mostSlicesInAFrame_, ++slicesThisFrame_);
}

std::string StartupTally::Summary(const std::string& screen) const {
    char line[400];
    std::snprintf(line, sizeof line,
                  "startup: %d preload slices over %lld splash frames, at most %d in a frame, "
                  "the longest %.1f ms, the last %lld frames before the delay's end; "
                  "taking input: %s %lld frames after the delay, %d objects made in that frame; "
                  "the main scene faded in %lld frames after the delay",
                  slicesDone_, static_cast<long long>(sliceFrames_), mostSlicesInAFrame_,
                  longestMs_, static_cast<long long>(delayEndFrame_ - preloadEndFrame_),
                  screen.c_str(), static_cast<long long>(inputFrame_ - delayEndFrame_),
                  madeInHandOver_, static_cast<long long>(fadeEndFrame_ - delayEndFrame_));
    return line;
}

std::string StartupTally::LongestOfEachKind() const {
    std::string kinds;
    // The map is ordered by enum value, so sounds come first whatever ran first.
    for (const auto& [kind, longest] : longestOfKind_) {
        char part[200];
        std::snprintf(part, sizeof part, "%s%s %.1f ms (%s)", kinds.empty() ? "" : ", ",
                      SliceKindName(kind), longest.ms, longest.name.c_str());
        kinds += part;
    }
    return kinds.empty() ? "" : "startup: the longest slice of each kind: " + kinds;
}
