/*
 * Plays a queue of scripted steps against the running app, feeding pointer, wheel and key events
 * into the engine's input. The public step calls only append; FeedInput runs the front step once
 * per frame until it reports done, then drops it, or fails the run when its time is up. Steps
 * queued by a running step go to a second list and are moved to the front afterwards. Gestures
 * span several frames, so they keep their progress in shared state captured by their lambdas. Once
 * status_ or finished_ is set, no further step plays.
 */
#include "autoplay/demo_player.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

namespace {

// One pointer id for all presses, so OnDisabled cancels the same finger that PointerAt put down.
constexpr int kFinger = 0;
constexpr int kTapFrames = 3;

// Searches depth first, the object before its children; an inactive object of that name is passed
// over and the search goes on.
engine::SceneObject* FindByName(engine::SceneObject& o, const std::string& name) {
    if (o.name() == name && o.activeInHierarchy()) return &o;
    for (const auto& c : o.children())
        if (auto* hit = FindByName(*c, name)) return hit;
    return nullptr;
}

}  // namespace

void DemoPlayer::OnEnabled() {
    // Input goes in before the dispatcher reads it, at the start of each frame.
    feedId_ = runtime().onBeforeFrame.Add([this] { FeedInput(); });
    // Moves the step's start on by the time spent disabled: started at 10, disabled at 14 and
    // enabled at 20 gives 16, so 4 seconds still count as used. A step that has not begun has
    // nothing to move.
    if (disabledAt_ >= 0 && !queue_.empty() && queue_.front().started >= 0)
        queue_.front().started += clock().time() - disabledAt_;
    disabledAt_ = -1;
}

void DemoPlayer::OnDisabled() {
    runtime().onBeforeFrame.Remove(feedId_);
    feedId_ = 0;
    disabledAt_ = clock().time();
    // A finger left down would stay pressed for the app, as the disabled player sends no release.
    if (!fingerDown_) return;
    if (auto* input = runtime().app().Find<engine::Input>()) input->PointerCancel(kFinger);
    fingerDown_ = false;
}

void DemoPlayer::OnFrame() {}

// inserting_ is set only while FeedInput runs a step, so the same calls append to the main queue
// from outside and to inserted_ from within a step.
DemoPlayer& DemoPlayer::Push(Step step) {
    (inserting_ ? inserted_ : queue_).push_back(std::move(step));
    return *this;
}

void DemoPlayer::Fail(const std::string& why) {
    // Only the first failure is logged, so the cause is not buried under what follows from it.
    if (status_ != 0) return;
    engine::LogError("demo: " + why);
    status_ = 1;
    runtime().Quit();
}

bool DemoPlayer::InputReady() const {
    auto* dispatcher = engine::InputDispatcher::Current(runtime());
    return dispatcher && dispatcher->enabled();
}

void DemoPlayer::FeedInput() {
    if (finished_ || status_ != 0 || queue_.empty()) return;
    // Steps play by frames, also while the screen holds still.
    runtime().RequestNextFrame();
    Step& step = queue_.front();
    const float now = clock().time();
    // Held frames push the start forward by their own length, so the time-out stands still; a step
    // not yet begun stays that way.
    if (holdWhile && holdWhile()) {
        if (step.started >= 0) step.started += clock().deltaTime();
        return;
    }
    if (step.started < 0) {
        step.started = now;
        engine::LogInfo("demo: " + step.what);
    }
    inserting_ = true;
    const bool done = step.run(*this);
    inserting_ = false;
    if (done) {
        queue_.pop_front();
        // Steps added by the one that just ran come next.
        while (!inserted_.empty()) {
            // Taken from the back so that the order survives: X and Y added ahead of a waiting B
            // give X, Y, B.
            queue_.push_front(std::move(inserted_.back()));
            inserted_.pop_back();
        }
    } else if (now - step.started > step.timeout) {
        // Reached only after run returned false, so a step that succeeds on a late frame still
        // passes.
        Fail("timed out: " + step.what +
             (step.waitingFor.empty() ? std::string() : " (" + step.waitingFor + ")"));
    }
}

void DemoPlayer::PointerAt(Finger finger, engine::Vec3 world) {
    auto* input = runtime().app().Find<engine::Input>();
    auto* camera = runtime().app().Find<engine::Camera>();
    if (!input || !camera) return;
    const engine::Vec2 p = camera->WorldToScreenPoint(world);
    fingerDown_ = finger != Finger::Up;
    switch (finger) {
        case Finger::Down:
            return input->PointerDown(kFinger, p);
        case Finger::Move:
            return input->PointerMove(kFinger, p);
        case Finger::Up:
            return input->PointerUp(kFinger, p);
    }
}

DemoPlayer& DemoPlayer::WaitUntil(std::string what, Predicate ready, float timeoutSeconds) {
    return Push({std::move(what), [ready](DemoPlayer&) { return ready(); }, timeoutSeconds});
}

DemoPlayer& DemoPlayer::WaitSeconds(float seconds) {
    // The end time is fixed on the first frame the step plays, not when it is queued. A lambda's
    // own copies are const, so the value that must change lives behind a shared pointer.
    auto until = std::make_shared<float>(-1);
    return Push({"wait " + std::to_string(seconds) + " s",
                 [until, seconds](DemoPlayer& d) {
                     if (*until < 0) *until = d.clock().time() + seconds;
                     return d.clock().time() >= *until;
                 },
                 seconds + 5});
}

DemoPlayer& DemoPlayer::WaitForInput(float timeoutSeconds) {
    return Push({"wait for input", [](DemoPlayer& d) { return d.InputReady(); }, timeoutSeconds});
}

DemoPlayer& DemoPlayer::Tap(std::string what, ObjectFinder target, float timeoutSeconds) {
    return TapChecked(
        std::move(what), target, [target] { return CenterOf(target()); }, timeoutSeconds);
}

DemoPlayer& DemoPlayer::TapAt(std::string what, PointFinder where, float timeoutSeconds) {
    // Without a target object only the point being on screen is checked, not what covers it.
    return TapChecked(std::move(what), nullptr, std::move(where), timeoutSeconds);
}

DemoPlayer& DemoPlayer::TapChecked(std::string what, ObjectFinder target, PointFinder where,
                                   float timeoutSeconds) {
    auto frame = std::make_shared<int>(-1);
    auto at = std::make_shared<engine::Vec3>();
    // Waits until the point can be reached, presses, and releases at the same point three frames
    // later. The press sets the counter to 0, the next two calls make it 1 and 2 and keep holding,
    // and the one that reaches kTapFrames lets go.
    return Push({"tap " + what,
                 [frame, at, target, where](DemoPlayer& d) {
                     if (*frame < 0) {
                         auto p = where();
                         if (!p || !d.InputReady()) return false;
                         const std::string why = WhyUnreachable(target ? target() : nullptr, *p);
                         // The running step is still at the front of the queue, as FeedInput pops
                         // it only afterwards; the reason ends up in the time-out message.
                         d.queue_.front().waitingFor = why;
                         if (!why.empty()) return false;
                         *at = *p;
                         d.PointerAt(Finger::Down, *at);
                         *frame = 0;
                         return false;
                     }
                     if (++*frame < kTapFrames) return false;
                     d.PointerAt(Finger::Up, *at);
                     return true;
                 },
                 timeoutSeconds});
}

DemoPlayer& DemoPlayer::Wheel(std::string what, PointFinder where, float steps,
                              float timeoutSeconds) {
    // The whole turn is sent in one frame. Unlike a tap, it does not ask what lies over the point.
    return Push({"wheel " + what,
                 [where, steps](DemoPlayer& d) {
                     auto p = where();
                     if (!p || !d.InputReady()) return false;
                     auto* input = d.runtime().app().Find<engine::Input>();
                     auto* camera = d.runtime().app().Find<engine::Camera>();
                     if (!input || !camera) return false;
                     input->Wheel(camera->WorldToScreenPoint(*p), steps);
                     return true;
                 },
                 timeoutSeconds});
}

DemoPlayer& DemoPlayer::Drag(std::string what, ObjectFinder from, PointFinder to, int frames,
                             float timeoutSeconds) {
    struct State {
        int frame = -1;
        engine::Vec3 start;
    };
    auto s = std::make_shared<State>();
    // With frames = 20 the press sets the counter to 0, calls 1 to 20 move the finger a twentieth
    // further each towards a fixed end, and call 21 releases it there.
    return Push({"drag " + what,
                 [s, from, to, frames, what](DemoPlayer& d) {
                     if (s->frame < 0) {
                         auto a = CenterOf(from());
                         // The drop point must exist before the press, or the finger would go down
                         // with nowhere to go.
                         if (!a || !to() || !d.InputReady()) return false;
                         const std::string why = WhyUnreachable(from(), *a);
                         d.queue_.front().waitingFor = why;
                         if (!why.empty()) return false;
                         s->start = *a;
                         d.PointerAt(Finger::Down, s->start);
                         engine::LogInfo("demo: holding " + what);
                         s->frame = 0;
                         return false;
                     }
                     ++s->frame;
                     // A place gone (its screen closed) ends the drag where the finger is.
                     const std::optional<engine::Vec3> end = to();
                     const float t = std::min(1.0f, float(s->frame) / float(frames));
                     const engine::Vec3 here = engine::Lerp(s->start, end.value_or(s->start), t);
                     if (s->frame <= frames) {
                         d.PointerAt(Finger::Move, here);
                         return false;
                     }
                     d.PointerAt(Finger::Up, here);
                     return true;
                 },
                 timeoutSeconds});
}

DemoPlayer& DemoPlayer::Press(engine::Key key) {
    auto frame = std::make_shared<int>(0);
    return Push({std::string("press ") + std::string(engine::KeyName(key)),
                 [frame, key](DemoPlayer& d) {
                     auto* input = d.runtime().app().Find<engine::Input>();
                     if (!input) return true;
                     // Down and up fall on separate frames, so the key is held for a frame in
                     // between.
                     if ((*frame)++ == 0) {
                         input->KeyDown(key);
                         return false;
                     }
                     input->KeyUp(key);
                     return true;
                 },
                 5});
}

DemoPlayer& DemoPlayer::Then(std::string what, std::function<void(DemoPlayer&)> fn) {
    return Push({std::move(what),
                 [fn](DemoPlayer& d) {
                     fn(d);
                     return true;
                 },
                 5});
}

DemoPlayer& DemoPlayer::Finish() {
    // chainDemos is read when the step is queued, not when it plays, so it has to be set before a
    // script calls Finish.
    if (chainDemos)
        return Push({"end of this demo",
                     [](DemoPlayer&) {
                         engine::LogInfo("demo: reached its end");
                         return true;
                     },
                     5});
    return FinishAll();
}

DemoPlayer& DemoPlayer::FinishAll() {
    return Push({"finish",
                 [](DemoPlayer& d) {
                     engine::LogInfo("demo: finished");
                     d.finished_ = true;
                     d.runtime().Quit();
                     return true;
                 },
                 5});
}

BasicScreen* DemoPlayer::CurrentScreen() {
    engine::Runtime* rt = engine::Runtime::Current();
    ScreenController* c = rt ? ScreenController::Of(*rt) : nullptr;
    return c ? c->currentScreen() : nullptr;
}

engine::SceneObject* DemoPlayer::FindInScreen(const std::string& path) {
    BasicScreen* screen = CurrentScreen();
    if (!screen) return nullptr;
    // An inactive object counts as missing, so a step using this finder waits until it is shown.
    engine::SceneObject* o = screen->object().Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

engine::SceneObject* DemoPlayer::FindAnywhere(const std::string& name) {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return nullptr;
    for (engine::Scene* scene : rt->scenes().loadedScenes())
        for (const auto& root : scene->roots())
            if (auto* hit = FindByName(*root, name)) return hit;
    return nullptr;
}

std::string DemoPlayer::CurrentScreenName() {
    const BasicScreen* screen = CurrentScreen();
    return screen ? screen->object().name() : "";
}

std::string DemoPlayer::WhyUnreachable(const engine::SceneObject* object, engine::Vec3 world) {
    engine::Runtime* rt = engine::Runtime::Current();
    auto* camera = rt ? rt->app().Find<engine::Camera>() : nullptr;
    if (!camera) return "";
    const engine::Vec2 p = camera->WorldToScreenPoint(world);
    if (p.x < 0 || p.y < 0 || p.x >= camera->screenWidth() || p.y >= camera->screenHeight())
        return "off screen at " + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y));
    if (!object) return "";
    const engine::Handle<engine::SceneObject> hit = engine::FindTopmostTarget(*rt, p);
    // A hit inside the wanted object or on a parent around it counts too: a tap on a button's icon
    // lands on the button, and the other way round.
    if (hit && (hit.get() == object || hit->IsChildOf(*object) || object->IsChildOf(*hit)))
        return "";
    return "covered by " + (hit ? hit->name() : std::string("nothing that takes a tap"));
}

std::optional<engine::Vec3> DemoPlayer::CenterOf(const engine::SceneObject* object) {
    if (!object) return std::nullopt;
    if (auto* rect = object->GetBehaviour<engine::RectTransform>()) {
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (4, 2)
        // give (2, 1).
        return (c[0] + c[2]) * 0.5f;
    }
    return object->position();
}
