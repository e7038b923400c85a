/*
 * Drives the running app with seeded random gestures until the asked number has been played or
 * something goes wrong. Begin sets up the run, and Feed, called before each frame, watches the app
 * and plays one frame of the current gesture, taking a new one from NextGesture when it is used
 * up. Fail and Finish are the two ends: both stop the feeding, remove the quit filter and quit.
 * Until then the filter holds back and counts quit requests, so a gesture that leaves the app does
 * not end the run.
 */
#include "autoplay/monkey_player.h"

#include "autoplay/crash_note.h"
#include "autoplay/error_log_watch.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

namespace {

// Share of gestures aimed at a target rather than at a random point.
constexpr float kTargetBias = 0.8f;
constexpr long kProgressEvery = 10000;

}  // namespace

MonkeyPlayer::MonkeyPlayer() = default;
MonkeyPlayer::~MonkeyPlayer() = default;

void MonkeyPlayer::OnCreate() {
    // Input goes in before the dispatcher reads it, at the start of each frame.
    feedId_ = runtime().onBeforeFrame.Add([this] { Feed(); });
}

// The frame callback, the quit filter and the error watch all hold this object's pointer, so they
// must be gone before it is.
void MonkeyPlayer::OnDestroyed() {
    runtime().onBeforeFrame.Remove(feedId_);
    runtime().SetQuitFilter(nullptr);
    crashNote_.reset();
    errors_.reset();
}

// The generator must be seeded and the crash note made before the first NextGesture, which uses
// both without a check.
void MonkeyPlayer::Begin(long events, std::uint64_t seed) {
    events_ = events;
    seed_ = seed;
    random_.Seed(seed);
    running_ = true;
    errors_ = std::make_unique<ErrorLogWatch>(
        [this](std::string_view line) { Fail("error logged: " + std::string(line)); });
    crashNote_ = std::make_unique<CrashNote>(seed, events);
    runtime().SetQuitFilter([this] {
        if (!running_) return true;
        ++quitsHeld_;
        return false;
    });
    engine::LogInfo("monkey: " + std::to_string(events) + " events, seed " + std::to_string(seed));
}

// The first failure is the one reported. The status is set before anything is logged, so an error
// line from here that comes back through the error watch stops at the guard.
void MonkeyPlayer::Fail(std::string_view why) {
    if (status_ != 0 || finished_) return;
    status_ = 1;
    running_ = false;
    engine::LogError("monkey: FAILED at event " + std::to_string(event_) + " of " +
                     std::to_string(events_) + " (seed " + std::to_string(seed_) + ", " + Where() +
                     "): " + std::string(why));
    engine::LogError("monkey: rerun with --headless --monkey " + std::to_string(events_) +
                     " --seed " + std::to_string(seed_));
    runtime().SetQuitFilter(nullptr);
    runtime().Quit();
}

std::string MonkeyPlayer::Where() const {
    return "frame " + std::to_string(frames_) + ", screen " +
           (screen_.empty() ? std::string("none") : screen_) + ", " +
           MonkeyGestureName(gesture_.kind);
}

void MonkeyPlayer::Feed() {
    if (!running_) return;
    // Gestures play by frames, also while the screen holds still.
    runtime().RequestNextFrame();
    ++frames_;
    Watch();
    // Watch may have called Fail, after which no more input may go in.
    if (!running_) return;
    // The event count rises when a gesture starts, so the run ends only after the last gesture has
    // played its last frame. A new gesture plays its first frame in this same call.
    if (frame_ >= gesture_.frames.size()) {
        if (event_ >= events_) {
            Finish();
            return;
        }
        NextGesture();
    }
    if (frame_ < gesture_.frames.size()) Apply(gesture_.frames[frame_++]);
}

void MonkeyPlayer::Note() {
    ScreenController* c = ScreenController::Of(runtime());
    BasicScreen* screen = c ? c->currentScreen() : nullptr;
    screen_ = screen ? screen->object().name() : "";
    if (!screen_.empty()) reached_.insert(screen_);
    for (const auto& popup : ScreenController::ActivePopups(runtime()))
        if (popup) reached_.insert(popup->object().name());
}

// Note goes first so that a failure raised below names the screen showing now. Without a
// controller there is no screen, but input counts as enabled.
void MonkeyPlayer::Watch() {
    Note();
    ScreenController* c = ScreenController::Of(runtime());
    const bool hasScreen = c && c->currentScreen();
    const bool inputEnabled = !c || c->inputEnabled();
    if (auto stuck = stall_.Update(clock().time(), hasScreen, inputEnabled)) Fail(*stuck);
}

// Gives the centres of the targets that a tap would reach. A centre is dropped when it is off the
// screen, when a target higher up is hit there, or when the target itself is not.
std::vector<engine::Vec2> MonkeyPlayer::TopmostTargetPoints(engine::Runtime& runtime) {
    std::vector<engine::Vec2> points;
    auto* camera = runtime.app().Find<engine::Camera>();
    auto* input = runtime.app().Find<engine::Input>();
    if (!camera || !input) return points;
    const float w = float(input->screenWidth()), h = float(input->screenHeight());
    std::vector<const engine::RaycastTarget*> above;  // targets met so far, topmost first
    engine::ForEachRaycastTargetTopmostFirst(
        runtime, [&](engine::RaycastTarget& target, engine::Behaviour& b) {
            auto* rect = b.object().GetBehaviour<engine::RectTransform>();
            if (rect) {
                engine::Vec3 c[4];
                rect->GetWorldCorners(c);
                // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
                const engine::Vec2 p = camera->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
                bool covered = false;
                for (const auto* t : above) covered = covered || t->HitTest(p);
                if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h && !covered && target.HitTest(p))
                    points.push_back(p);
            }
            // Added even when it gave no point, since it can still cover targets below it. Each
            // target is tested against all those above, so the limit of 200 bounds the work to
            // 19900 such tests.
            above.push_back(&target);
            return above.size() < 200;
        });
    return points;
}

void MonkeyPlayer::NextGesture() {
    ++event_;
    // Noted before the gesture plays, so a crash during it is put down to the right event.
    crashNote_->SetEvent(event_);
    if (event_ % kProgressEvery == 0)
        engine::LogInfo("monkey: event " + std::to_string(event_) + ", " + Where());
    auto* input = runtime().app().Find<engine::Input>();
    const engine::Vec2 size =
        input ? engine::Vec2{float(input->screenWidth()), float(input->screenHeight())}
              : engine::Vec2{};
    MonkeyGestureMaker maker(random_, size);
    // Collected anew for each gesture, as the last one may have changed the screen.
    const std::vector<engine::Vec2> targets = TopmostTargetPoints(runtime());
    auto pick = [&] {
        if (targets.empty() || random_.Value() >= kTargetBias) return maker.RandomPoint();
        return targets[static_cast<std::size_t>(random_.Range(0, int(targets.size())))];
    };
    // Drawn in its own statement because the order in which arguments are evaluated is not fixed.
    // Two picks inside the call could swap their random numbers between compilers.
    const engine::Vec2 at = pick();
    gesture_ = maker.Make(at, pick());
    frame_ = 0;
}

// Actions go in by their order in the frame. Without an Input the frame is dropped, but the
// gesture still moves on.
void MonkeyPlayer::Apply(const MonkeyFrame& frame) {
    auto* input = runtime().app().Find<engine::Input>();
    if (!input) return;
    for (const MonkeyAction& a : frame) {
        switch (a.type) {
            case MonkeyAction::Type::Down:
                input->PointerDown(a.pointer, a.at);
                break;
            case MonkeyAction::Type::Move:
                input->PointerMove(a.pointer, a.at);
                break;
            case MonkeyAction::Type::Up:
                input->PointerUp(a.pointer, a.at);
                break;
            case MonkeyAction::Type::KeyDown:
                input->KeyDown(a.key);
                break;
            case MonkeyAction::Type::KeyUp:
                input->KeyUp(a.key);
                break;
        }
    }
}

void MonkeyPlayer::Finish() {
    running_ = false;
    // From here Fail returns at once, so an error logged while the app shuts down cannot turn a
    // passed run into a failed one.
    finished_ = true;
    std::string reached;
    for (const auto& name : reached_) reached += " " + name;
    engine::LogInfo("monkey: passed " + std::to_string(events_) + " events (seed " +
                    std::to_string(seed_) + ") in " + std::to_string(frames_) + " frames; " +
                    std::to_string(quitsHeld_) + " quit requests held back; " +
                    std::to_string(errors_ ? errors_->expectedErrors() : 0) +
                    " expected data errors; reached:" + reached);
    runtime().SetQuitFilter(nullptr);
    runtime().Quit();
}
