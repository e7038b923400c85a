#pragma once
// Plays the app as a child would, for demos and end-to-end checks: a queue of steps that wait
// for the screen to be ready and then tap, drag or press keys through the real input path.
// A wait that runs out fails the demo (logged at error level, exit status 1).
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {
class SceneObject;
class Runtime;
}  // namespace engine

class BasicScreen;

class DemoPlayer : public engine::Behaviour {
  public:
    using Predicate = std::function<bool()>;
    using ObjectFinder = std::function<engine::SceneObject*()>;
    using PointFinder = std::function<std::optional<engine::Vec3>()>;  // world position

    // Waits until the predicate holds.
    DemoPlayer& WaitUntil(std::string what, Predicate ready, float timeoutSeconds = 30);
    DemoPlayer& WaitSeconds(float seconds);
    // Waits until no input lock holds the UI (screens and popups have settled).
    DemoPlayer& WaitForInput(float timeoutSeconds = 30);
    // Waits for the object and for input, then taps the centre of its rectangle (or its
    // position when it has none).
    DemoPlayer& Tap(std::string what, ObjectFinder target, float timeoutSeconds = 30);
    DemoPlayer& TapAt(std::string what, PointFinder where, float timeoutSeconds = 30);
    // Waits until the tap would reach it: on screen and hit first by the UI raycast (itself,
    // something inside it, or the control holding it); the demo fails when that never comes.
    // Presses on the object, once it could be tapped, and moves to the point over the given
    // frames, releases there. The point is looked up again each frame, so it follows a
    // relayout mid-drag.
    DemoPlayer& Drag(std::string what, ObjectFinder from, PointFinder to, int frames = 20,
                     float timeoutSeconds = 30);
    DemoPlayer& Press(engine::Key key);
    // Turns the mouse wheel by `steps` notches with the pointer over the point.
    DemoPlayer& Wheel(std::string what, PointFinder where, float steps, float timeoutSeconds = 30);
    // Runs fn when reached; steps fn adds are played next, before the rest of the queue.
    DemoPlayer& Then(std::string what, std::function<void(DemoPlayer&)> fn);
    // Ends the run with status 0 once the queue gets here; with chainDemos set only the last
    // step queued by FinishAll does, so several demos play one after the other.
    DemoPlayer& Finish();
    DemoPlayer& FinishAll();

    bool chainDemos = false;
    // While it holds, the demo waits where it is (its time-outs too): for a watcher that looks
    // at each screen before the demo moves on.
    std::function<bool()> holdWhile;

    // 0 while running or after Finish; 1 after a failure.
    int status() const { return status_; }
    bool finished() const { return finished_; }
    void Fail(const std::string& why);

    // Helpers for the finders, on the newest running app.
    static BasicScreen* CurrentScreen();
    static engine::SceneObject* FindInScreen(const std::string& path);
    static engine::SceneObject* FindAnywhere(const std::string& name);
    static std::string CurrentScreenName();
    static std::optional<engine::Vec3> CenterOf(const engine::SceneObject* object);
    // Why a tap at this world point would not reach the object (null: any object); "" when
    // it would.
    static std::string WhyUnreachable(const engine::SceneObject* object, engine::Vec3 world);

  protected:
    // Disabled, it feeds nothing: a finger it holds is taken away (cancelled), and the step's
    // time-out stops running until it is enabled again.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

  private:
    struct Step {
        std::string what;
        // Called once per frame before input is read; true when the step is done.
        std::function<bool(DemoPlayer&)> run;
        float timeout = 30;
        float started = -1;
        std::string waitingFor = {};  // set by the step: why it has not acted yet
    };
    DemoPlayer& Push(Step step);
    void FeedInput();
    bool InputReady() const;
    enum class Finger { Down, Move, Up };
    void PointerAt(Finger finger, engine::Vec3 world);
    DemoPlayer& TapChecked(std::string what, ObjectFinder target, PointFinder where,
                           float timeoutSeconds);

    std::deque<Step> queue_;
    std::deque<Step> inserted_;
    bool inserting_ = false;
    engine::CallbackId feedId_ = 0;
    bool fingerDown_ = false;
    float disabledAt_ = -1;
    int status_ = 0;
    bool finished_ = false;
};
