#include "engine/core/frame_pacing.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// A frame may come a little early on a real clock; a frame period is due within this share.
constexpr double kDueTolerance = 0.1;
constexpr double kDormantAfter = 0.5;  // seconds without a rendered frame

}  // namespace

bool FramePacer::ShouldRender(FrameChange change, double now) {
    bool render = false;
    if (change == FrameChange::Content) {
        NoteActivity(now);
        render = true;
    } else if (change == FrameChange::AmbientOnly) {
        const double period = 1.0 / settings_.ambientFps;
        render = !settings_.idleTiers || IdleSeconds(now) < settings_.throttleAfter ||
                 now - lastRender_ >= period * (1 - kDueTolerance);
    }
    if (render) lastRender_ = now;
    return render;
}

float FramePacer::AmbientRate(double now) const {
    if (!settings_.idleTiers) return 1;
    const double into = IdleSeconds(now) - settings_.restAfter;
    if (into <= 0) return 1;
    const double t = std::min(1.0, into / settings_.restDuration);
    // Eases out: the effects slow down smoothly rather than stopping dead.
    return float((1 - t) * (1 - t));
}

bool FramePacer::Dormant(double now) const {
    return settings_.idleTiers && now - lastRender_ >= kDormantAfter;
}

double FramePacer::NextChangeIn(double now) const {
    if (!settings_.idleTiers) return std::numeric_limits<double>::infinity();
    const double idle = IdleSeconds(now);
    if (idle < settings_.restAfter) return settings_.restAfter - idle;
    // Each effect that still moves while they ease asks for its own frames; a screen with none
    // (a puzzle left alone) runs no frames for the ease.
    return std::numeric_limits<double>::infinity();
}

double DormantWakeAt(double frameStart, double dueIn, double period) {
    return frameStart + std::max(dueIn, period);
}

double FrameStep(double measured, double plannedGap) {
    if (!(measured > 0)) return 0;
    return std::min(measured, std::max(plannedGap, 0.0) + kLongestStall);
}

}  // namespace engine
