#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// The newest live runtime; runtimes link themselves into a list so that destroying one in
// any order leaves the right one current.
Runtime*& Newest() {
    static Runtime* newest = nullptr;
    return newest;
}

void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) CollectTree(*o.child(i), out);
}

}  // namespace

Runtime::Runtime(std::uint64_t seed)
    : random_(seed),
      app_(std::make_unique<AppContext>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    older_ = Newest();
    if (older_) older_->newer_ = this;
    Newest() = this;
}

Runtime::~Runtime() {
    // Every object goes through its destruction hooks while the rest of the runtime still works.
    for (Scene* s : scenes_->loadedScenes()) scenes_->Unload(*s);
    Scene& persistent = scenes_->persistentScene();
    for (int guard = 0; guard < 1000 && !persistent.roots_.empty(); ++guard)
        DestroyNow(*persistent.roots_.front());
    scenes_.reset();
    for (RoutineEntry& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    calls_.clear();
    // Its managers go while it can still be reached, so one may use another as it goes.
    app_->Clear();
    app_.reset();

    if (older_) older_->newer_ = newer_;
    if (newer_) newer_->older_ = older_;
    if (Newest() == this) Newest() = older_;
}

Runtime* Runtime::Current() {
    return Newest();
}

std::size_t Runtime::liveBehaviourCount() const {
    return registry_.size() - registryHoles_;
}

void Runtime::RunFrame(double realDelta) {
    frameRequest_ = kNothingDue;
    ranDueWork_ = false;
    clock_.BeginFrame(realDelta);
    scenes_->ProcessPending();
    onBeforeFrame();
    while (clock_.BeginFixedStep()) {
        ForEachActive([](Behaviour& b) { b.OnFixedStep(); });
        clock_.EndFixedStep();
    }
    RunStarts();
    ForEachActive([](Behaviour& b) { b.OnFrame(); });
    RunCalls();
    StepRoutines(false);
    ForEachActive([](Behaviour& b) { b.OnLateFrame(); });
    onDraw();
    StepRoutines(true);
    DestroyPending();
    onEndOfFrame();
}

void Runtime::RequestFrameWithin(double realSeconds) {
    // NaN or a past time asks for the next frame: a late wake costs less than a missed one.
    frameRequest_ = std::min(frameRequest_, realSeconds > 0 ? realSeconds : 0.0);
}

double Runtime::NextDueIn() const {
    if (!startQueue_.empty() || scenes_->hasPending()) return 0;
    const double scale = clock_.timeScale();
    // Game time stands while the time scale is 0: nothing on it comes due.
    const auto inGameTime = [&](double due) {
        return scale > 0 ? (due - clock_.preciseTime()) / scale : kNothingDue;
    };
    double in = frameRequest_;
    for (const Call& c : calls_)
        if (!c.owner.gone()) in = std::min(in, inGameTime(c.due));
    for (const RoutineEntry& r : routines_) {
        if (!r.h || r.owner.gone()) continue;
        switch (r.h.promise().wait) {
            case WaitKind::Seconds:
                in = std::min(in, inGameTime(r.wakeAt));
                break;
            case WaitKind::RealSeconds:
                in = std::min(in, r.wakeAt - clock_.preciseUnscaledTime());
                break;
            default:
                return 0;
        }
    }
    return std::max(in, 0.0);
}

// ---- Update lists -------------------------------------------------------------------------

void Runtime::Register(Behaviour& b) {
    if (b.registryIndex_ >= 0) return;
    b.registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(&b);
}

void Runtime::Unregister(Behaviour& b) {
    if (b.registryIndex_ < 0) return;
    // A hole keeps running index loops valid; the list is compacted between phases.
    registry_[static_cast<std::size_t>(b.registryIndex_)] = nullptr;
    b.registryIndex_ = -1;
    ++registryHoles_;
}

void Runtime::CompactRegistry() {
    if (registryHoles_ == 0 || iterating_ > 0) return;
    std::size_t out = 0;
    for (Behaviour* b : registry_)
        if (b) {
            b->registryIndex_ = static_cast<int>(out);
            registry_[out++] = b;
        }
    registry_.resize(out);
    registryHoles_ = 0;
}

template <class F>
void Runtime::ForEachActive(F&& f) {
    ++iterating_;
    // Behaviours added meanwhile have not had their first frame, so they are skipped anyway.
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = registry_[i];
        if (b && b->started_ && b->live()) f(*b);
    }
    --iterating_;
    CompactRegistry();
}

void Runtime::QueueFirstFrame(Behaviour& b) {
    startQueue_.emplace_back(&b);
}

void Runtime::RunStarts() {
    // Only those queued before this phase; the rest wait for the next frame.
    const std::size_t n = startQueue_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b || b->started_ || !b->live()) continue;
        b->started_ = true;
        b->OnFirstFrame();
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(n));
}

// ---- Delayed calls ------------------------------------------------------------------------

void Runtime::AddCall(Behaviour& owner, std::string name, float delay, std::function<void()> fn) {
    if (!fn) return;
    const double due = clock_.preciseTime() + (delay > 0 ? delay : 0.0);
    calls_.push_back({Handle<Behaviour>(owner), std::move(name), due, ++callOrder_, std::move(fn)});
}

void Runtime::CancelCalls(const Behaviour& owner, const std::string* name) {
    std::erase_if(calls_, [&](const Call& c) {
        return c.owner.gone() || (c.owner.Is(&owner) && (!name || c.name == *name));
    });
}

bool Runtime::HasCall(const Behaviour& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner.Is(&owner) && c.name == name; });
}

void Runtime::RunCalls() {
    const std::uint64_t addedBefore = callOrder_;
    // Delays come as floats and frame times add up with rounding: a call due within a hair of
    // now is due, so 2.4 s of 1/60 s frames is exactly frame 144, not 145.
    const double now = clock_.preciseTime() + kTimeTolerance;
    // One due call at a time, earliest first: a call may add or cancel others.
    while (true) {
        std::size_t best = calls_.size();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (c.order > addedBefore || c.due > now) continue;
            if (best == calls_.size() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.order < calls_[best].order))
                best = i;
        }
        if (best == calls_.size()) break;
        Call call = std::move(calls_[best]);
        calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
        if (call.owner.gone()) continue;
        ranDueWork_ = true;
        call.fn();
    }
}

// ---- Routines -----------------------------------------------------------------------------

int Runtime::AddRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        LogWarning("StartRoutine: empty routine");
        return 0;
    }
    const int id = ++lastRoutineId_;
    routines_.push_back({Handle<Behaviour>(owner), id, h, 0});
    ResumeRoutine(routines_.size() - 1);
    if (routineDepth_ == 0) SweepRoutines();
    return id;
}

bool Runtime::ResumeRoutine(std::size_t index) {
    const Routine::Handle h = routines_[index].h;
    ++routineDepth_;
    h.resume();
    --routineDepth_;
    // The body may have started routines: fetch the entry again.
    RoutineEntry& r = routines_[index];
    if (h.done() || r.owner.gone()) {
        h.destroy();
        r.h = {};
        return false;
    }
    const RoutinePromise& p = h.promise();
    switch (p.wait) {
        case WaitKind::Seconds:
            r.wakeAt = clock_.preciseTime() + p.wakeAt;
            break;
        case WaitKind::RealSeconds:
            r.wakeAt = clock_.preciseUnscaledTime() + p.wakeAt;
            break;
        default:
            r.wakeAt = static_cast<double>(clock_.frameCount());
            break;
    }
    return true;
}

void Runtime::StepRoutines(bool endOfFrame) {
    const double now = clock_.preciseTime();
    const double real = clock_.preciseUnscaledTime();
    const double frame = static_cast<double>(clock_.frameCount());
    // Routines started meanwhile sit past n and wait for their own turn.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.h) continue;
        if (r.owner.gone()) {
            r.h.destroy();
            r.h = {};
            continue;
        }
        bool due = false;
        switch (r.h.promise().wait) {
            case WaitKind::EndOfFrame:
                due = endOfFrame;
                break;
            case WaitKind::Seconds:
                due = !endOfFrame && now + kTimeTolerance >= r.wakeAt;
                break;
            case WaitKind::RealSeconds:
                due = !endOfFrame && real + kTimeTolerance >= r.wakeAt;
                break;
            default:
                due = !endOfFrame && frame > r.wakeAt;
                break;
        }
        if (!due) continue;
        const WaitKind kind = r.h.promise().wait;
        ranDueWork_ = ranDueWork_ || kind == WaitKind::Seconds || kind == WaitKind::RealSeconds;
        ResumeRoutine(i);
    }
    SweepRoutines();
}

void Runtime::SweepRoutines() {
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.h; });
}

void Runtime::StopRoutines(const Behaviour& owner, int routineId) {
    for (RoutineEntry& r : routines_) {
        if (!r.h || !r.owner.Is(&owner) || (routineId >= 0 && r.id != routineId)) continue;
        if (routineDepth_ == 0) {
            r.h.destroy();
            r.h = {};
        } else {
            // A routine body is running (maybe this one): free the frame once it suspends.
            r.owner.Reset();
        }
    }
    if (routineDepth_ == 0) SweepRoutines();
}

// ---- Destruction --------------------------------------------------------------------------

void Runtime::RequestDestroy(SceneObject& o) {
    if (!o.alive() || o.destroyRequested_) return;
    o.destroyRequested_ = true;
    destroyQueue_.emplace_back(&o);
}

void Runtime::RequestDestroy(Behaviour& b) {
    if (!b.alive() || b.destroyRequested_) return;
    b.destroyRequested_ = true;
    behaviourDestroyQueue_.emplace_back(&b);
}

void Runtime::DestroyNow(SceneObject& o) {
    if (!o.alive()) return;
    // Re-entered from a destruction hook: a tree already going takes o with it, and a tree
    // holding one that is going must wait until that one is done.
    for (const SceneObject* t : tearingDown_) {
        if (t == &o || o.IsChildOf(*t)) return;
        if (t->IsChildOf(o)) {
            RequestDestroy(o);
            return;
        }
    }
    tearingDown_.push_back(&o);
    std::vector<SceneObject*> tree;
    CollectTree(o, tree);
    // From here on nothing in the tree counts as running.
    o.destroyRequested_ = true;
    for (SceneObject* obj : tree)
        for (std::size_t i = 0; i < obj->behaviours_.size(); ++i)
            obj->behaviours_[i]->RunDestroyHooks();
    for (SceneObject* obj : tree) {
        for (auto& b : obj->behaviours_) {
            StopRoutines(*b, -1);
            CancelCalls(*b, nullptr);
            Unregister(*b);
            b->MarkGone();
        }
        obj->MarkGone();
    }
    tearingDown_.pop_back();
    auto& list = o.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    list.erase(it);
}

void Runtime::DestroyBehaviourNow(Behaviour& b) {
    if (!b.alive()) return;
    b.destroyRequested_ = true;
    b.RunDestroyHooks();
    StopRoutines(b, -1);
    CancelCalls(b, nullptr);
    Unregister(b);
    b.MarkGone();
    auto& list = b.object_->behaviours_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &b; });
    if (it == list.end()) return;
    std::unique_ptr<Behaviour> doomed = std::move(*it);
    list.erase(it);
}

void Runtime::DestroyPending() {
    // Destruction hooks may request more; a few rounds settle it within this frame.
    for (int round = 0; round < 8; ++round) {
        if (destroyQueue_.empty() && behaviourDestroyQueue_.empty()) break;
        std::vector<Handle<SceneObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& h : objects) {
            SceneObject* o = h.get();
            if (!o) continue;
            // An object under another doomed object goes with it, after its ancestors' hooks.
            bool underDoomed = false;
            for (SceneObject* p = o->parent_; p && !underDoomed; p = p->parent_)
                underDoomed = p->destroyRequested_;
            if (!underDoomed) DestroyNow(*o);
        }
        std::vector<Handle<Behaviour>> behaviours;
        behaviours.swap(behaviourDestroyQueue_);
        for (auto& h : behaviours)
            if (Behaviour* b = h.get()) DestroyBehaviourNow(*b);
    }
    CompactRegistry();
}

}  // namespace engine
