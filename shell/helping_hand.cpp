#include "shell/helping_hand.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "prefs/app_prefs.h"
#include "shell/ui_build.h"

namespace {

constexpr const char* kHandKey = "helping_hand";
constexpr float kHandSize = 440;  // about a child's hand on the screen
// It comes in from below and to the right of where it shows, never over it.
const engine::Vec3 kApproach{260, -260, 0};
const engine::Vec2 kFingertip{0.33f, 0.78f};  // in the picture, from its bottom-left
constexpr float kPressedScale = 0.85f;

}  // namespace

bool HelpingHandOn(engine::Runtime& runtime) {
    return AppPrefs::Of(runtime).GetInt(kHandKey, 1) != 0;
}

void SetHelpingHandOn(engine::Runtime& runtime, bool on) {
    AppPrefs::Of(runtime).SetInt(kHandKey, on ? 1 : 0);
}

void HelpingHand::OnCreate() {
    on_ = HelpingHandOn(runtime());
    Hide();
}

bool HelpingHand::Touched() const {
    const auto* input = runtime().app().Find<engine::Input>();
    if (!input) return false;
    for (const engine::PointerState& p : input->pointers())
        if (p.pressedThisFrame) return true;
    if (input->anyKeyDown()) return true;
    // A pad's or a switch's choice is the child's own; the focus stepping by itself is not.
    for (engine::NavIntent intent : input->intents())
        if (intent != engine::NavIntent::Next) return true;
    return false;
}

void HelpingHand::OnFrame() {
    if (!on_ || retired()) {
        if (showing()) Hide();
        return;
    }
    if (progress) {
        const int now = progress();
        if (!lastProgress_) lastProgress_ = now;
        if (now != *lastProgress_) {
            moves_ += std::max(0, now - *lastProgress_);
            lastProgress_ = now;
            idle_ = 0;
            if (showing()) Hide();
            if (retired()) engine::LogInfo("helping hand: retired after the child's moves");
        }
    }
    if (Touched()) {
        if (showing()) Hide();
        idle_ = 0;
        return;
    }
    const float dt = clock().deltaTime();
    if (showing()) {
        t_ += dt;
        if (t_ >= hand::GestureSeconds(*gesture_)) {
            Hide();
            return;
        }
        Apply(hand::PoseAt(*gesture_, t_, !runtime().calm()));
        runtime().RequestNextFrame();
        return;
    }
    idle_ += dt;
    const float wait = hand::WaitBefore(shown_, firstWait, laterWait);
    if (idle_ < wait) {
        runtime().RequestFrameWithin(wait - idle_);
        return;
    }
    std::optional<hand::Gesture> move = nextMove ? nextMove() : std::nullopt;
    if (move && !move->points.empty())
        Show(std::move(*move));
    else
        idle_ = 0;  // nothing to show now; look again after another spell
}

void HelpingHand::Show(hand::Gesture gesture) {
    if (!gesture.from) gesture.from = gesture.points.front() + kApproach;
    gesture_ = std::move(gesture);
    t_ = 0;
    ++shown_;
    engine::LogInfo("helping hand: shows the next move (" + std::to_string(shown_) + ")");
    // Over everything else on the screen, whatever was added after it.
    object().SetAsLastSibling();
    if (image) image->object().SetActive(true);
    Apply(hand::PoseAt(*gesture_, 0));
}

void HelpingHand::Hide() {
    gesture_.reset();
    idle_ = 0;
    if (image) image->object().SetActive(false);
}

void HelpingHand::Apply(const hand::Pose& pose) {
    engine::UIImage* hand = image.get();
    if (!hand) return;
    engine::SceneObject& o = hand->object();
    o.SetPosition({pose.at.x, pose.at.y, o.position().z});
    const float s = 1 - (1 - kPressedScale) * pose.pressed;
    o.SetLocalScale({s, s, 1});
    engine::Color c = hand->color();
    c.a = pose.alpha;
    hand->SetColor(c);
}

HelpingHand& AddHelpingHand(engine::SceneObject& screenRoot, float firstWait, float laterWait) {
    // The helper stays awake on a holder of its own; the hand in it shows only while it moves.
    engine::SceneObject& holder = ui::Rect(screenRoot, "HelpingHand", ui::Place::Fill());
    engine::UIImage& image = ui::Image(
        holder, "Hand", ui::Place::Center({}, {kHandSize, kHandSize}), "ui/common/helping_hand");
    image.SetRaycastTarget(false);
    if (auto* rect = image.object().GetBehaviour<engine::RectTransform>())
        rect->SetPivot(kFingertip);
    auto& helper = holder.AddBehaviour<HelpingHand>();
    helper.image = &image;
    helper.firstWait = firstWait;
    helper.laterWait = laterWait;
    return helper;
}
