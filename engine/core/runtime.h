#pragma once
// The runtime: clocks, scenes, the behaviour update lists, delayed calls, routines and the app
// context, where the app's managers live and the platform lends its services (renderer,
// input, audio, preferences, resources).
//
// One frame, in order:
//   scene loads/unloads due → onBeforeFrame (input) → fixed steps → first-frame hooks →
//   per-frame hooks → delayed calls and routines waiting for seconds or frames → late hooks →
//   onDraw → routines waiting for the end of the frame → deferred destruction → onEndOfFrame
//   (preferences commit).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_context.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object_host.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {

class Behaviour;
class SceneObject;

class Runtime final : public ObjectHost {
  public:
    // Timers due within this many seconds of now count as due (float delays, summed frames).
    static constexpr double kTimeTolerance = 1e-5;

    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running runtime, for the app's static services (the one engine-wide access point).
    static Runtime* Current();

    Runtime& runtime() override { return *this; }
    Clock& clock() { return clock_; }
    const Clock& clock() const override { return clock_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    // Where the app finds a shared thing: its managers, which outlive the scenes, and what
    // the platform lends it (see app_context.h).
    AppContext& app() { return *app_; }
    const AppContext& app() const { return *app_; }

    // Advances one frame by realDelta seconds (game time advances by realDelta × time scale).
    void RunFrame(double realDelta);

    // What the loop must wake for while nothing renders. A behaviour whose per-frame work runs
    // on without changing the screen (a fade of the music, a tween, a cycle waiting for its
    // next turn) asks for a frame within so many real seconds; the requests of one frame hold
    // for the wait after it.
    static constexpr double kNothingDue = std::numeric_limits<double>::infinity();
    void RequestFrameWithin(double realSeconds);
    void RequestNextFrame() { RequestFrameWithin(0); }
    // Real seconds from the start of the frame just run until the next frame is needed: the
    // earliest delayed call or routine's wait (game time at the current time scale), a frame
    // request, or 0 for work the next frame does anyway (a scene load, a first frame, a routine
    // waiting a frame); kNothingDue when only input can change anything.
    double NextDueIn() const;
    // A delayed call or a routine's timed wait ran in the frame just run: what it set in motion
    // may only show in the frame after.
    bool ranDueWork() const { return ranDueWork_; }

    Event<> onBeforeFrame;  // input polling
    Event<> onDraw;
    Event<> onEndOfFrame;
    // The app may be stopped without another word soon: it is quitting, or going to the
    // background (where a phone or a browser may end it at any time). Work the child would miss
    // is kept now; the platform fires it, then writes the store out.
    Event<> onSuspend;

    // The speed of ambient effects (snow, attention cycles): 1, easing to 0 while the child has
    // been idle long enough for them to rest, and 0 while motion is calm. Set by the platform's
    // frame pacing.
    float ambientRate() const { return calm_ ? 0 : ambientRate_; }
    void SetAmbientRate(float rate) { ambientRate_ = rate < 0 ? 0 : (rate > 1 ? 1 : rate); }

    // Calm motion: nothing moves that the child did not move. Ambient effects hold still,
    // particle effects show nothing and screens change by short fades. The app sets it from
    // its settings.
    bool calm() const { return calm_; }
    void SetCalm(bool calm) { calm_ = calm; }

    // Whether the app is in front: its window shown and not minimised, its page visible, not in
    // a phone's background. Set by the platform; a daily play time counts only then.
    bool inFront() const { return inFront_; }
    void SetInFront(bool inFront) { inFront_ = inFront; }

    // A quit request; a quit filter that returns false holds it back (a monkey run counts the
    // app's quits and plays on). An empty filter lets every request through.
    void Quit() {
        if (quitFilter_ && !quitFilter_()) return;
        quitRequested_ = true;
    }
    void SetQuitFilter(std::function<bool()> filter) { quitFilter_ = std::move(filter); }
    bool quitRequested() const { return quitRequested_; }

    // Number of behaviours in the update lists (for tests and benchmarks).
    std::size_t liveBehaviourCount() const;
    int NextObjectId() override { return ++lastObjectId_; }
    // Scene objects made so far.
    int objectsMade() const { return lastObjectId_; }

    // Used by scene objects and behaviours (see object_host.h).
    void Register(Behaviour& b) override;
    void Unregister(Behaviour& b) override;
    void QueueFirstFrame(Behaviour& b) override;
    void RequestDestroy(SceneObject& o) override;
    void RequestDestroy(Behaviour& b) override;
    void DestroyNow(SceneObject& o) override;
    void AddCall(Behaviour& owner, std::string name, float delay,
                 std::function<void()> fn) override;
    void CancelCalls(const Behaviour& owner, const std::string* name) override;
    bool HasCall(const Behaviour& owner, const std::string& name) const override;
    int AddRoutine(Behaviour& owner, Routine routine) override;
    void StopRoutines(const Behaviour& owner, int routineId) override;

  private:
    struct Call {
        Handle<Behaviour> owner;
        std::string name;
        double due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    struct RoutineEntry {
        Handle<Behaviour> owner;
        int id;
        Routine::Handle h;
        double wakeAt;
    };
    void RunStarts();
    template <class F>
    void ForEachActive(F&& f);
    void RunCalls();
    void StepRoutines(bool endOfFrame);
    bool ResumeRoutine(std::size_t index);  // false when finished or stopped
    void SweepRoutines();
    void DestroyBehaviourNow(Behaviour& b);
    void DestroyPending();
    void CompactRegistry();

    Clock clock_;
    Random random_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Behaviour*> registry_;
    std::size_t registryHoles_ = 0;
    std::vector<Handle<Behaviour>> startQueue_;
    std::vector<Call> calls_;
    std::uint64_t callOrder_ = 0;
    std::vector<RoutineEntry> routines_;
    int lastRoutineId_ = 0;
    int routineDepth_ = 0;  // > 0 while a routine body runs: frames are only marked, not freed
    std::vector<Handle<SceneObject>> destroyQueue_;
    std::vector<Handle<Behaviour>> behaviourDestroyQueue_;
    std::vector<const SceneObject*> tearingDown_;  // trees whose destruction hooks are running
    int lastObjectId_ = 0;
    float ambientRate_ = 1;
    bool calm_ = false;
    bool inFront_ = true;
    double frameRequest_ = kNothingDue;  // real seconds, made during the current frame
    bool ranDueWork_ = false;
    bool quitRequested_ = false;
    std::function<bool()> quitFilter_;
    int iterating_ = 0;
    // Live runtimes, oldest to newest; the newest is Current().
    Runtime* older_ = nullptr;
    Runtime* newer_ = nullptr;
};

}  // namespace engine
