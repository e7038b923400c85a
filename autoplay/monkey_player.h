#pragma once
// A monkey run: sends a number of random gestures (monkey_gesture.h) through the real input
// path, aimed mostly at the centres of the topmost visible raycast targets so it goes deep
// into every screen and popup, and some at random points. It fails the run, naming the seed and
// the event, on an error-level log line that is not an expected data error or when the app is
// stuck (stall_watch.h); crashes and sanitizer reports get the same note (crash_note.h).
// While it runs, the app's quit requests are counted and held back, so a quit button cannot
// end the run early.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/monkey_gesture.h"
#include "autoplay/stall_watch.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/random.h"

class CrashNote;
class ErrorLogWatch;

class MonkeyPlayer : public engine::Behaviour {
  public:
    MonkeyPlayer();
    ~MonkeyPlayer() override;

    // Begins a run of `events` gestures drawn from `seed`.
    void Begin(long events, std::uint64_t seed);

    // 0 while running and after a pass; 1 after a failure.
    int status() const { return status_; }
    bool finished() const { return finished_; }
    long event() const { return event_; }
    int quitsHeldBack() const { return quitsHeld_; }
    // Names of every screen and popup seen so far.
    const std::set<std::string>& reached() const { return reached_; }
    void Fail(std::string_view why);

    // Screen points of the topmost raycast targets that take input, in the order found.
    static std::vector<engine::Vec2> TopmostTargetPoints(engine::Runtime& runtime);

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    void Feed();
    void Watch();
    void NextGesture();
    void Apply(const MonkeyFrame& frame);
    void Note();  // remembers the current screen and popups
    void Finish();
    std::string Where() const;

    long events_ = 0;
    std::uint64_t seed_ = 0;
    engine::Random random_;
    MonkeyGesture gesture_;
    std::size_t frame_ = 0;
    long event_ = 0;
    long frames_ = 0;
    int quitsHeld_ = 0;
    int status_ = 0;
    bool running_ = false;
    bool finished_ = false;
    StallWatch stall_;
    std::set<std::string> reached_;
    std::string screen_;
    std::unique_ptr<ErrorLogWatch> errors_;
    std::unique_ptr<CrashNote> crashNote_;
    engine::CallbackId feedId_ = 0;
};
