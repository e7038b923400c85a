/*
 * Moves a focus among the targets on screen for whoever uses keys, a pad or switches instead of
 * touch. OnFrame collects the targets, Apply turns each intent into a new focus or a scheduled
 * tap, and PlaceRing lays the ring round the result. focused_ and recent_ remember the targets
 * themselves, because an index holds only for the list collected in that frame. showing_ tells
 * whether the ring is wanted: a press turns it on, a real touch turns it off.
 */
#include "shell/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/scroll_view.h"
#include "shell/focus_rules.h"
#include "shell/reading_direction.h"

namespace {

constexpr std::size_t kRecentKept = 8;

// Keeps the order of targets, so an index found among the places also fits the targets.
std::vector<FocusPlace> PlacesOf(const std::vector<FocusTarget>& targets) {
    std::vector<FocusPlace> places;
    places.reserve(targets.size());
    for (const FocusTarget& t : targets) places.push_back({t.rect, t.group});
    return places;
}

std::optional<FocusDirection> DirectionOf(engine::NavIntent intent) {
    switch (intent) {
        case engine::NavIntent::Up:
            return FocusDirection::Up;
        case engine::NavIntent::Down:
            return FocusDirection::Down;
        case engine::NavIntent::Left:
            return FocusDirection::Left;
        case engine::NavIntent::Right:
            return FocusDirection::Right;
        default:
            return std::nullopt;
    }
}

// The object's name after its parent's: "Pack_natal/Icon".
std::string PathOf(const engine::SceneObject& object) {
    return (object.parent() ? object.parent()->name() + "/" : "") + object.name();
}

// The choosing pointer is the navigator's own tap, scheduled by Apply; counted as a touch, it
// would hide the ring after each choice.
bool RealTouchBegan(const engine::Input& input) {
    return std::any_of(input.pointers().begin(), input.pointers().end(), [](const auto& p) {
        return p.pressedThisFrame && p.id != engine::kChoosingPointerId;
    });
}

}  // namespace

// Say the focus went from A to B and then to C in a popup: when the popup closes, C is no longer
// among the targets, and the search back through recent_ returns B.
std::optional<std::size_t> FocusNavigator::Current(const std::vector<FocusTarget>& targets) const {
    const auto indexOf = [&](const FocusTarget& wanted) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].Same(wanted)) return i;
        return std::nullopt;
    };
    if (focused_)
        if (auto i = indexOf(*focused_)) return i;
    // The focused one is gone or covered (a popup opened or closed): the latest one still there.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
        if (auto i = indexOf(*it)) return i;
    return std::nullopt;
}

void FocusNavigator::FocusOn(const FocusTarget& target) {
    const bool moved = !focused_ || !focused_->Same(target);
    // Stored even for the same target, since its rectangle and tap point may have moved. OnFrame
    // calls this each frame while the ring shows, so scrolling and logging wait for a real move.
    focused_ = target;
    if (moved) {
        ScrollIntoView(target);
        // For whoever writes or reads a script played by keys: where each key took the focus.
        if (target.object) {
            const auto* input = runtime().app().Find<engine::Input>();
            // Where a tap would go, in a script's pixels (from the top-left).
            const int x = int(target.tapAt.x);
            // tapAt counts from the bottom: on a screen 1080 high, y 300 is logged as 780.
            const int y = input ? input->screenHeight() - int(target.tapAt.y) : 0;
            engine::LogInfo("focus: " + PathOf(*target.object) +
                            (target.part >= 0 ? " part " + std::to_string(target.part) : "") +
                            " at " + std::to_string(x) + " " + std::to_string(y));
        }
    }
    // Taken out first, so a target stands in the list once, at the newest end; a ninth entry
    // pushes out the oldest.
    std::erase_if(recent_, [&](const FocusTarget& t) { return t.Same(target) || t.object.gone(); });
    recent_.push_back(target);
    if (recent_.size() > kRecentKept) recent_.erase(recent_.begin());
}

void FocusNavigator::Apply(engine::NavIntent intent, const std::vector<FocusTarget>& targets) {
    const std::vector<FocusPlace> places = PlacesOf(targets);
    const std::optional<std::size_t> current = Current(targets);
    // With the ring showing, this stays unchanged for Choose and when no target lies in the
    // pressed direction, so those presses make no sound here.
    std::optional<std::size_t> next = current;
    if (!current || !showing_) {
        // The first press shows where the focus is rather than acting blind.
        if (!current) next = StepInOrder(ReadingOrder(places, ScreensMirror()), std::nullopt, 1);
    } else if (intent == engine::NavIntent::Choose) {
        if (auto* input = runtime().app().Find<engine::Input>())
            input->ScheduleTap(engine::kChoosingPointerId, targets[*current].tapAt);
    } else if (intent == engine::NavIntent::Next || intent == engine::NavIntent::Previous) {
        const std::vector<std::size_t> order = ReadingOrder(places, ScreensMirror());
        next = StepInOrder(order, current, intent == engine::NavIntent::Next ? 1 : -1);
    } else if (auto direction = DirectionOf(intent)) {
        if (auto nearest = NearestInDirection(places, *current, *direction)) next = nearest;
    }
    if (!next) return;
    if (next != current || !showing_)
        SoundManager::Of(runtime()).PlaySound("ui_click_2", {.volume = 0.4f});
    showing_ = true;
    FocusOn(targets[*next]);
}

void FocusNavigator::OnFrame() {
    auto* input = runtime().app().Find<engine::Input>();
    if (!input) return;
    // Only the ring goes; focused_ stays, so the next press shows the same place again.
    if (RealTouchBegan(*input)) showing_ = false;
    std::vector<engine::NavIntent> intents = input->intents();
    // The back intent reaches the screens as the back key does.
    std::erase(intents, engine::NavIntent::Back);
    const engine::InputDispatcher* dispatcher = engine::InputDispatcher::Current(runtime());
    const bool inputOn = dispatcher && dispatcher->enabled();
    // While input is off, intents are dropped, but showing_ is kept and the ring returns once
    // input is on.
    if (inputOn && (showing_ || !intents.empty())) {
        const std::vector<FocusTarget> targets = CollectFocusTargets(runtime());
        // One list serves all of this frame's intents, each starting where the one before left the
        // focus: of two Rights with the ring hidden, the first shows it and the second moves on
        // from there.
        for (engine::NavIntent intent : intents) Apply(intent, targets);
        if (showing_) {
            // What was focused may have moved, or gone with its screen: the focus follows.
            const std::optional<std::size_t> current = Current(targets);
            if (current)
                FocusOn(targets[*current]);
            else if (auto first = StepInOrder(ReadingOrder(PlacesOf(targets), ScreensMirror()),
                                              std::nullopt, 1))
                FocusOn(targets[*first]);
            else
                focused_.reset();
        }
    }
    PlaceRing();
    if (ring) ring->SetActive(inputOn && showing_ && focused_.has_value());
}

void FocusNavigator::ScrollIntoView(const FocusTarget& target) {
    engine::ScrollView* scroll = target.object ? ScrollViewAbove(*target.object) : nullptr;
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!scroll || !camera) return;
    // With the ring's room round it.
    const float margin = target.rect.height * 0.25f;
    // A target from 300 to 500 has a margin of 50, so the span runs from 250 to 550; only y is
    // read, so x can be 0.
    const float bottom = camera->ScreenToWorldPoint({0, target.rect.y - margin}).y;
    const float top = camera->ScreenToWorldPoint({0, target.rect.yMax() + margin}).y;
    scroll->ShowSpan(bottom, top);
}

void FocusNavigator::PlaceRing() {
    if (!ring || !focused_) return;
    engine::RectTransform* rect = ring->GetBehaviour<engine::RectTransform>();
    const auto* camera = runtime().app().Find<engine::Camera>();
    engine::SceneObject* parent = ring->parent();
    if (!rect || !camera || !parent) return;
    engine::Vec2 lo, hi;
    const engine::RectF& screen = focused_->rect;
    // The focus is in screen pixels and the ring in its parent's space, so two opposite corners
    // are converted; if either fails, the ring keeps its last place.
    if (!engine::ScreenPointToLocalPoint(*parent, {screen.x, screen.y}, *camera, lo) ||
        !engine::ScreenPointToLocalPoint(*parent, {screen.xMax(), screen.yMax()}, *camera, hi))
        return;
    const engine::RectF parentRect = rect->parentRect();
    const engine::Vec2 centre = (lo + hi) * 0.5f;
    // Corners (100, 50) and (300, 150) give the centre (200, 100) and a size of 200 by 100;
    // subtracting the parent's centre makes that an offset from it. fabs keeps the size positive
    // whichever way the axes run.
    engine::SetPlacement(*rect, {0.5f, 0.5f}, {0.5f, 0.5f}, centre - parentRect.center(),
                         {std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)});
}
