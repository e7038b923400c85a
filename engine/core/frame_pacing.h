#pragma once
// When to render a frame that a windowed loop has just run. A frame whose draw list equals the
// one on screen is never rendered. A child who stops touching the screen gets, after a while,
// ambient-only frames (snow, wiggles, attention cycles) at a lower rate, and later ambient
// effects that ease to a standstill, so that nothing renders until the next touch, key or
// other change: then everything is at full rate at once. While nothing renders, the loop
// sleeps until the next thing due or the next event instead of running frames.
namespace engine {

// How a frame's draw list differs from the one on screen.
enum class FrameChange { None, AmbientOnly, Content };

struct PacingSettings {
    double throttleAfter = 10;  // seconds without activity before ambient frames slow down
    double ambientFps = 30;     // their rate then
    double restAfter = 30;      // seconds without activity before ambient effects come to rest
    double restDuration = 1.5;  // how long they take to stop
    bool idleTiers = true;      // false: render every changed frame (headless runs)
};

class FramePacer {
  public:
    explicit FramePacer(PacingSettings settings = {}) : settings_(settings) {}

    // A touch, a key or a change of what is on screen at real time `now` (seconds).
    void NoteActivity(double now) { lastActivity_ = now; }
    // Decides for a frame at `now` that differs from the screen by `change`; a true answer
    // means the caller renders and presents it.
    bool ShouldRender(FrameChange change, double now);
    // The speed of ambient effects at `now`: 1 until the rest begins, then easing to 0.
    float AmbientRate(double now) const;
    // Nothing has been rendered for a while: the loop may wait for events instead of polling.
    bool Dormant(double now) const;
    // Seconds from `now` until the pacing itself changes what ambient effects do: the start of
    // their rest; never from then on (an effect easing to a stop asks for its own frames).
    double NextChangeIn(double now) const;
    double IdleSeconds(double now) const { return now - lastActivity_; }

  private:
    PacingSettings settings_;
    double lastActivity_ = 0;
    double lastRender_ = -1e9;
};

// When a dormant loop's next frame begins, on the pacing clock: `dueIn` seconds after the
// start of the frame just run (`frameStart`), but never sooner than a display frame after it
// (`period`), so that work due at once runs at the display's rate; never when nothing is due.
double DormantWakeAt(double frameStart, double dueIn, double period);

// The time a frame advances the game by, from the real time since the frame before
// (`measured`): a stall (a dragged window, a breakpoint, a hidden tab) must not fast-forward the
// game, so it counts for at most kLongestStall beyond what the loop itself meant to wait
// (`plannedGap`, 0 for a frame the loop did not hold back).
inline constexpr double kLongestStall = 0.1;
double FrameStep(double measured, double plannedGap);

}  // namespace engine
