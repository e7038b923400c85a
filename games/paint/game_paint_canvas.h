#pragma once
// The paint screen's drawing area: a single tap fills a region (fill mode) or places a stamp
// (stamp mode) and a drag pans; in brush mode one finger draws a stroke instead. Two fingers
// pan and pinch-zoom in every mode; late in every frame the area is pushed back over the paper.
// It also owns the placed stamps. It asks its screen what a touch
// does and tells it what was painted; the screen keeps the history and plays the sounds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "games/paint/paint_history.h"
#include "games/paint/paint_mode.h"
#include "games/paint/paint_stamps.h"
#include "games/paint/paint_stroke.h"
#include "shell/ui_behaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine
class TexturePainter;

// What a touch on the drawing area does, as its screen has it now.
struct CanvasSettings {
    PaintMode mode = PaintMode::Fill;
    paint::BrushSize brushSize = paint::BrushSize::Medium;
    std::string stamp;  // the name of the stamp a tap places
    float minZoom = 1;
    float maxZoom = 1;
};

class GamePaintCanvas : public UIBehaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public paint::StampLayer {
  public:
    // Set by the screen; until then touches paint nothing.
    std::function<CanvasSettings()> settings;
    // The stamp sprite of a name, from the screen's stamps.
    std::function<engine::SpritePtr(const std::string&)> stampSprite;
    // A fill or a stroke was painted; the patch takes it back.
    engine::Event<paint::PixelPatch&> onFilled;
    engine::Event<paint::PixelPatch&> onStroked;
    // A tap placed a stamp of this name.
    engine::Event<const std::string&> onStamped;

    engine::Handle<TexturePainter> paintComponent;
    engine::Handle<engine::RectTransform> paperLimits;
    engine::Handle<engine::RectTransform> stampArea;
    std::vector<CanvasStamp> stamps;
    std::int32_t maxStamps = 150;
    std::int32_t pressed = 0;
    bool eventLock = false;
    bool setup = false;
    bool starting = true;
    float startingScale = 1;
    engine::Vec2 startingA{}, startingB{};

    GamePaintCanvas() { stamps.reserve(150); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData&) override {}

    // Ends a stroke in progress, keeping it as one undo step.
    void EndStroke();
    bool stroking() const;

    void CheckPinch();
    // The mouse wheel over the sheet zooms about the pointer, as a pinch zooms about the
    // fingers: the picture under the pointer stays under it.
    void CheckWheel();
    void CheckBounds();
    void Setup();
    void ChangeScale(float mult);
    // False when no stamp could be placed (the limit, or a point off the sheet).
    bool CreateStamp(engine::Vec2 screenPosition);
    void RemoveAllStamps() override;
    void RemoveLastStamp() override;
    std::string SaveStamps() const;
    void LoadStamps(const std::string& data) override;

  protected:
    void OnFrame() override {
        CheckPinch();
        CheckWheel();
    }
    void OnLateFrame() override { CheckBounds(); }

  private:
    // A finger down in brush mode that has not drawn yet: a second finger arriving in time
    // makes it part of a pinch and nothing is drawn.
    struct PendingStroke {
        int pointer = 0;
        engine::Vec2 at;
    };
    bool BrushMode() const;
    engine::SpritePtr SpriteOf(const std::string& name) const;
    void BeginStroke(int pointer, engine::Vec2 from);
    void StrokeTo(engine::Vec2 at);

    std::optional<PendingStroke> pending_;
    std::optional<int> strokePointer_;
    float MinZoom() const;
    float MaxZoom() const;
};
