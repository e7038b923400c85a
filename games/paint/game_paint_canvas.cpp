/*
 * Turns pointer events into strokes, fills, stamps and pans, and two-finger touches and the wheel
 * into zoom. The count in pressed tells a lone finger from a pinch, and eventLock, set by a drag
 * or a second finger, bars the tap action until the last finger lifts. A brush press waits in
 * pending_ until a drag or a release makes it a stroke, and strokePointer_ then names the finger
 * that draws. Painted pixels come back from paintComponent as a patch that the events hand on.
 * Pinch and wheel set scale and position each frame, and CheckBounds corrects both late in that
 * frame.
 */
#include "games/paint/game_paint_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "games/paint/paint_history.h"
#include "games/paint/paint_stroke.h"
#include "games/paint/texture_painter.h"
#include "shell/screen_controller.h"

namespace {

// Layout units per screen pixel: the UI is 2048 units high.
constexpr float kUnitsPerHeight = 0.00048828125f;

float Length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

// --- Gestures -------------------------------------------------------------------------------

bool GamePaintCanvas::BrushMode() const {
    if (!settings) return false;
    const PaintMode mode = settings().mode;
    return mode == PaintMode::Brush || mode == PaintMode::Erase;
}

engine::SpritePtr GamePaintCanvas::SpriteOf(const std::string& name) const {
    return stampSprite ? stampSprite(name) : nullptr;
}

bool GamePaintCanvas::stroking() const {
    return strokePointer_.has_value();
}

// The width and the brush-or-eraser choice are handed to the painter only here, so a mode change
// takes effect with the next stroke. strokePointer_ is set only when the painter accepts the
// stroke; otherwise stroking() stays false and further drags of this finger pan the sheet.
void GamePaintCanvas::BeginStroke(int pointer, engine::Vec2 from) {
    pending_.reset();
    if (!paintComponent || !settings) return;
    const CanvasSettings now = settings();
    const auto* texture = paintComponent->drawingTexture().get();
    const float radius = paint::BrushRadius(now.brushSize, texture ? texture->width() : 1);
    if (paintComponent->BeginStroke(from, radius, now.mode == PaintMode::Erase))
        strokePointer_ = pointer;
}

void GamePaintCanvas::StrokeTo(engine::Vec2 at) {
    if (stroking() && paintComponent) paintComponent->StrokeTo(at);
}

void GamePaintCanvas::EndStroke() {
    pending_.reset();
    if (!stroking()) return;
    // Cleared before the event goes out, so a listener that calls EndStroke again finds no stroke
    // and returns at once.
    strokePointer_.reset();
    paint::PixelPatch undo;
    if (paintComponent && paintComponent->EndStroke(&undo) && settings) onStroked.Invoke(undo);
}

void GamePaintCanvas::OnPointerDown(engine::PointerEventData& e) {
    if (pressed >= 1) {
        // A second finger: a pinch or a pan. What the first drew stays, as one step.
        eventLock = true;
        // This also drops a pending press, so a second finger that lands before the first has
        // dragged leaves no mark.
        EndStroke();
    }
    ++pressed;
    if (pressed == 1 && BrushMode()) pending_ = PendingStroke{e.pointerId, e.pressPosition};
}

void GamePaintCanvas::OnBeginDrag(engine::PointerEventData& e) {
    if (pending_ && pending_->pointer == e.pointerId && pressed == 1 && !eventLock) {
        // The stroke starts at the press point, not where the drag was recognised, so the stretch
        // between the two is painted as well.
        BeginStroke(e.pointerId, pending_->at);
        StrokeTo(e.position);
    }
    // Set for pans too: lifting the finger after a drag must not also fill a region or place a
    // stamp.
    eventLock = true;
}

void GamePaintCanvas::OnDrag(engine::PointerEventData& e) {
    if (stroking()) {
        if (strokePointer_ == e.pointerId) StrokeTo(e.position);
        return;
    }
    engine::RectTransform* area = elementRect();
    if (!area || pressed <= 0) return;
    const auto* input = runtime().app().Find<engine::Input>();
    const auto* camera = runtime().app().Find<engine::Camera>();
    const int height = input && input->screenHeight() > 0 ? input->screenHeight()
                       : camera                           ? camera->screenHeight()
                                                          : 0;
    if (height <= 0) return;
    // The sheet shrinks to fit small screens; the picture still keeps under the finger.
    const engine::SceneObject* parent = object().parent();
    const float sheet = parent ? std::fabs(parent->worldScale().x) : 1;
    // Each finger sends its own drag events, so dividing by pressed keeps two fingers from panning
    // twice as far. On a screen 1024 pixels high with a sheet scale of 1, one finger gives 1024 /
    // 2048 = 0.5 and a delta of 10 pixels moves the picture 20 units; with two fingers the same
    // delta moves it 10.
    const float scale = float(height) * kUnitsPerHeight * float(pressed) * (sheet > 0 ? sheet : 1);
    area->SetAnchoredPosition(area->anchoredPosition() + e.delta * (1.0f / scale));
}

void GamePaintCanvas::OnPointerUp(engine::PointerEventData& e) {
    // Held at zero, so a release with no counted press cannot make the next press look like
    // something other than the first.
    pressed = std::max(pressed - 1, 0);
    if (stroking() && strokePointer_ == e.pointerId) {
        StrokeTo(e.position);
        EndStroke();
    }
    if (pressed != 0) return;
    // Only the last finger up gets here. The pending press is taken out before eventLock is looked
    // at, so a gesture that is not a tap cannot leave it behind for the next one.
    std::optional<PendingStroke> tap = std::exchange(pending_, std::nullopt);
    if (eventLock) {
        eventLock = false;
        return;
    }
    if (!settings) return;
    const CanvasSettings now = settings();
    switch (now.mode) {
        case PaintMode::Fill: {
            paint::PixelPatch undo;
            if (paintComponent && paintComponent->FillAtScreenPoint(e.position, &undo))
                onFilled.Invoke(undo);
            break;
        }
        case PaintMode::Brush:
        case PaintMode::Erase:
            // A tap is a dot.
            if (tap) {
                // A dot takes the same path as a dragged stroke, so it too ends in one onStroked
                // call with one patch. If the painter refuses it, EndStroke finds no stroke and
                // reports nothing.
                BeginStroke(tap->pointer, tap->at);
                EndStroke();
            }
            break;
        case PaintMode::Stamp:
            if (CreateStamp(e.position)) onStamped.Invoke(now.stamp);
            break;
    }
}

// --- Stamps ---------------------------------------------------------------------------------

bool GamePaintCanvas::CreateStamp(engine::Vec2 screenPosition) {
    const auto order = static_cast<std::int32_t>(stamps.size());
    // The order is the index the new stamp will get, so with maxStamps at 150 the last one
    // accepted has order 149.
    if (order >= maxStamps || !stampArea || !settings) return false;
    const auto* camera = runtime().app().Find<engine::Camera>();
    engine::Vec2 local;
    if (!camera || !engine::ScreenPointToLocalPoint(*stampArea, screenPosition, *camera, local))
        return false;
    const std::string name = settings().stamp;
    // The position is kept in stampArea's local coordinates rather than in screen pixels, which
    // would mean another spot after a pan or zoom.
    CanvasStamp stamp(name, {local.x, local.y, 0}, order);
    stamp.CreateWorldObject(*stampArea, SpriteOf(name));
    stamps.push_back(std::move(stamp));
    return true;
}

void GamePaintCanvas::RemoveAllStamps() {
    for (CanvasStamp& s : stamps) s.Destroy();
    stamps.clear();
}

void GamePaintCanvas::RemoveLastStamp() {
    if (stamps.empty()) return;
    // CreateStamp and LoadStamps both append, so the back entry is the latest one added.
    stamps.back().Destroy();
    stamps.pop_back();
}

std::string GamePaintCanvas::SaveStamps() const {
    return StampArrayToJson(StampArray{stamps});
}

// Appends to the stamps already placed and does not clear them; a caller that wants only the
// stored ones calls RemoveAllStamps first. Text that does not parse leaves the list as it was.
void GamePaintCanvas::LoadStamps(const std::string& data) {
    std::optional<StampArray> parsed = StampArrayFromJson(data);
    if (!parsed) {
        engine::LogWarning("GamePaintCanvas: the stored stamps do not parse; none are shown.");
        return;
    }
    const std::size_t first = stamps.size();
    // A negative maxStamps would turn into a huge unsigned limit, hence the floor at zero.
    const std::size_t limit = static_cast<std::size_t>(std::max(maxStamps, 0));
    const std::size_t stored = parsed->stamps.size();
    // Only the room left counts: with a limit of 150 and 10 stamps placed, 140 fit, so 145 stored
    // ones lose 5. The comparison keeps the unsigned subtraction from wrapping when the list is
    // already over the limit.
    if (const std::size_t dropped = KeepFirstStamps(*parsed, limit > first ? limit - first : 0)) {
        engine::LogWarning("GamePaintCanvas: the stored stamps are " + std::to_string(stored) +
                           ", more than the " + std::to_string(limit) +
                           " a picture holds; the first placed are shown and " +
                           std::to_string(dropped) + " are dropped.");
    }
    for (CanvasStamp& s : parsed->stamps) stamps.push_back(std::move(s));
    // Without an area or settings the stamps stay in the list, so SaveStamps still includes them,
    // but they get no world object here.
    if (!stampArea || !settings) return;
    for (std::size_t i = first; i < stamps.size(); ++i)
        stamps[i].CreateWorldObject(*stampArea, SpriteOf(stamps[i].name));
}

// --- Zoom and bounds ------------------------------------------------------------------------

float GamePaintCanvas::MinZoom() const {
    return settings ? settings().minZoom : 1.0f;
}

float GamePaintCanvas::MaxZoom() const {
    // Never below MinZoom(), because std::clamp needs ordered bounds: a minimum of 2 with a
    // maximum of 1 gives 2 for both.
    return settings ? std::max(settings().maxZoom, MinZoom()) : 1.0f;
}

void GamePaintCanvas::CheckPinch() {
    engine::SceneObject& area = object();
    // Setup work comes before the input checks, so a locked screen still gets its starting zoom.
    // CheckBounds has the same block, and whichever runs first clears the flag.
    if (setup) {
        setup = false;
        area.SetLocalScale({MinZoom(), MinZoom(), 1});
    }
    ScreenController* controller = ScreenController::Of(runtime());
    if (controller && !controller->inputEnabled()) return;
    const auto* input = runtime().app().Find<engine::Input>();
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!input || !camera || input->touchCount() != 2) {
        // Any count but two ends the pinch, a third finger included, and the next pair of touches
        // takes a fresh starting distance and scale.
        starting = true;
        return;
    }
    const engine::Touch t0 = input->GetTouch(0), t1 = input->GetTouch(1);
    const engine::Vec2 p0 = t0.position, p1 = t1.position;
    if (starting) {
        startingA = p0;
        startingB = p1;
        startingScale = area.localScale().x;
        starting = false;
    }
    const float old = area.localScale().x;
    const engine::Vec3 world = area.position();
    const engine::Vec2 s = camera->WorldToScreenPoint(world);
    const float m0 = Length(t0.deltaPosition), m1 = Length(t1.deltaPosition);
    const float w = std::clamp(m1 / std::max({m0, m1, 0.1f}), 0.0f, 1.0f);
    const engine::Vec2 pivot = p0 + (p1 - p0) * w;
    // Two touches that started on one pixel give no ratio; the scale then stays put.
    const float startDistance = Length(startingA - startingB);
    const float ratio = startDistance > 0 ? Length(p0 - p1) / startDistance : 1.0f;
    // The scale is measured from the start of the pinch, not added up frame by frame: fingers
    // going from 100 to 150 pixels apart at a starting scale of 2 give 3, if the limits allow it.
    float scale = std::clamp(ratio * startingScale, MinZoom(), MaxZoom());
    if (!std::isfinite(scale)) scale = old;
    const engine::Vec2 moved = s + (s - pivot) * ((scale - old) / scale);
    const engine::Vec3 target = camera->ScreenToWorldPoint(moved);
    area.SetPosition({target.x, target.y, world.z});
    area.SetLocalScale({scale, scale, 1});
}

void GamePaintCanvas::CheckWheel() {
    // Each notch zooms by this factor; a pinch of a few centimetres goes about as far.
    constexpr float kPerNotch = 1.2f;
    ScreenController* controller = ScreenController::Of(runtime());
    if (controller && !controller->inputEnabled()) return;
    const auto* input = runtime().app().Find<engine::Input>();
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!input || !camera || input->wheelSteps() == 0 || !paperLimits) return;
    const engine::Vec2 pivot = input->wheelPosition();
    if (!engine::ContainsScreenPoint(*paperLimits, pivot, *camera)) return;
    engine::SceneObject& area = object();
    const float old = area.localScale().x;
    const float scale =
        std::clamp(old * std::pow(kPerNotch, input->wheelSteps()), MinZoom(), MaxZoom());
    // At a zoom limit the clamp returns the old scale, and stopping here keeps the sheet from
    // moving. A scale of zero or less must not reach the division below.
    if (!std::isfinite(scale) || scale == old || old <= 0) return;
    const engine::Vec3 world = area.position();
    const engine::Vec2 s = camera->WorldToScreenPoint(world);
    // The offset from pointer to sheet grows with the scale: going from 1 to 1.2, a sheet origin
    // 100 pixels from the pointer ends up 120 pixels away.
    const engine::Vec2 moved = pivot + (s - pivot) * (scale / old);
    const engine::Vec3 target = camera->ScreenToWorldPoint(moved);
    area.SetPosition({target.x, target.y, world.z});
    area.SetLocalScale({scale, scale, 1});
}

void GamePaintCanvas::CheckBounds() {
    engine::SceneObject& area = object();
    if (setup) {
        setup = false;
        area.SetLocalScale({MinZoom(), MinZoom(), 1});
    }
    const float s = std::clamp(area.localScale().x, MinZoom(), MaxZoom());
    area.SetLocalScale({s, s, 1});
    engine::RectTransform* own = elementRect();
    if (!paperLimits || !own) return;
    engine::Vec3 l[4], c[4];
    paperLimits->GetWorldCorners(l);
    own->GetWorldCorners(c);
    engine::Vec3 move{};
    // A low edge that has come inside the paper is pushed back out, and the high edges below work
    // the same way. With paper from 0 to 10 and a sheet from 2 to 14, move.x is -2 and the sheet
    // ends at 0 to 12.
    if (c[0].x > l[0].x) move.x += l[0].x - c[0].x;
    if (c[0].y > l[0].y) move.y += l[0].y - c[0].y;
    if (c[2].x < l[2].x) move.x += l[2].x - c[2].x;
    if (c[2].y < l[2].y) move.y += l[2].y - c[2].y;
    if (move.x != 0 || move.y != 0) area.SetPosition(area.position() + move);
}

void GamePaintCanvas::Setup() {
    setup = true;
    CheckBounds();
}

void GamePaintCanvas::ChangeScale(float mult) {
    // Changes the scale without shifting the sheet's position; the next CheckBounds brings its
    // edges back over the paper.
    const float s = std::clamp(object().localScale().x * mult, MinZoom(), MaxZoom());
    object().SetLocalScale({s, s, 1});
}
