#pragma once
// The texture-painting component: keeps the RGBA pixels of one coloring picture, shows them
// with the picture's line art on top, flood-fills them at screen points and renders snapshots.
//
// The component's object is the painting surface: it copies the pose of its reference area late
// in every frame. Drawing happens through a TexturePainterView placed in the UI where the
// painting belongs (under the stamps), so the surface object itself may live anywhere.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"
#include "games/paint/paint_history.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/paint_regions.h"
#include "games/paint/paint_stroke.h"
#include "games/paint/painting_export.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class TexturePainter : public engine::Behaviour {
  public:
    // The rectangle the surface follows and covers (the drawing area).
    engine::Handle<engine::RectTransform> referenceArea;
    // Objects drawn with the painting in snapshots (the stamp area and its stamps).
    std::vector<engine::Handle<engine::SceneObject>> paintingLayer;
    // What lies under the painting in snapshots.
    engine::Color paperColor{1, 1, 1, 1};
    engine::Rgba lineInk = paint::kLineInk;

    // The picture is shown; the mask's alpha decides which pixels can be filled.
    void SetPicture(const engine::TexturePtr& picture, const engine::TexturePtr& mask);
    // Builds the drawing texture as the unpainted picture, then takes the saved pixels when
    // their length is exactly width × height × 4.
    void StartPainting(const std::vector<std::uint8_t>* savedPixels);
    void SetFillColor(engine::Color32 color) { fillColor_ = color; }
    engine::Color32 fillColor() const { return fillColor_; }
    void FollowReferenceArea();
    // Fills from the pixel under the screen point; false when the point is off the surface
    // or the fill colored nothing. With `undo`, it receives what the fill overwrote.
    bool FillAtScreenPoint(engine::Vec2 screenPoint, paint::PixelPatch* undo = nullptr);
    // A brush stroke in the fill colour, smoothed between the screen points it passes; it shows
    // as it goes. False when there is no painting to draw on.
    // With `erase`, the stroke rubs out back to the unpainted picture instead.
    bool BeginStroke(engine::Vec2 screenPoint, float radius, bool erase = false);
    void StrokeTo(engine::Vec2 screenPoint);
    // Ends the stroke; false when it changed no pixel. With `undo`, it receives what the stroke
    // overwrote.
    bool EndStroke(paint::PixelPatch* undo = nullptr);
    bool stroking() const { return stroke_.active(); }
    // With `undo`, it receives what the clear wiped.
    void ClearToPicture(paint::PixelPatch* undo = nullptr);
    // Puts back what a fill or a clear overwrote.
    void RestorePixels(const paint::PixelPatch& patch);
    // The painting layer (surface and stamps) drawn off-screen into a picture of this size,
    // the sheet centred and filling it, whatever the surface's zoom and pan on screen.
    engine::Image RenderSnapshot(int width, int height);

    const engine::TexturePtr& drawingTexture() const { return drawing_; }
    engine::FilterMode filterMode() const { return filter_; }
    // The pixel under a screen point, when the point is over the surface.
    std::optional<engine::Vec2> PixelAtScreenPoint(engine::Vec2 screenPoint) const;
    // The point in pixel units (not rounded, maybe beyond the edges) under a screen point.
    std::optional<engine::Vec2> SurfacePointAtScreenPoint(engine::Vec2 screenPoint) const;
    // The coloring picture's pixels and its fill mask, as set.
    const engine::Image& picture() const { return picture_; }
    // The picture's fillable regions, worked out at the first ask after SetPicture (only
    // keys and switches need them); specks too small to see are left out.
    const std::vector<paint::RegionSpot>& Regions() const;
    // The screen point over the middle of a pixel, while the painting shows.
    std::optional<engine::Vec2> ScreenPointAtPixel(engine::Vec2 pixel) const;
    // Appends the painting and the line art, as the surface stands now.
    void CollectSurface(engine::DrawList& list, float alpha,
                        const std::optional<engine::ClipRect>& clip = std::nullopt) const;
    // How many fills changed pixels (for checks of the rows uploaded).
    int fillCount() const { return fillCount_; }

  protected:
    void OnLateFrame() override { FollowReferenceArea(); }

  private:
    engine::Image CpuSnapshot(int width, int height) const;
    void DrawStrokePoints(const std::vector<engine::Vec2>& points);

    engine::Image picture_;
    std::vector<std::uint8_t> mask_;
    mutable std::optional<std::vector<paint::RegionSpot>> regions_;
    std::vector<std::uint8_t> unpainted_;
    engine::TexturePtr shown_;     // the picture as given
    engine::TexturePtr drawing_;   // the fills go here
    engine::TexturePtr lineArt_;   // drawn above the fills
    engine::RectF surfaceRect_{};  // the reference area's rectangle, in surface units
    engine::Color32 fillColor_{255, 255, 255, 255};
    engine::FilterMode filter_ = engine::FilterMode::Bilinear;
    paint::SpanFiller filler_;
    std::vector<std::uint8_t> beforeFill_;  // reused: the pixels as they were before a fill
    int fillCount_ = 0;
    paint::StrokePainter stroke_;
    std::optional<paint::StrokeSmoother> smoother_;
};

// Draws a painter's surface at its place in the UI's drawing order, inside the paper's mask.
class TexturePainterView : public engine::Behaviour,
                           public engine::Drawable,
                           public engine::Clippable {
  public:
    engine::Handle<TexturePainter> painter;
    void CollectDraw(engine::DrawList& list, float alpha) override;
    void SetClip(const std::optional<engine::ClipRect>& clip) override { clip_ = clip; }

  private:
    std::optional<engine::ClipRect> clip_;
};

// A stamp's sprite renderer that keeps inside the paper's mask when the paper is zoomed.
class StampRenderer : public engine::SpriteRenderer, public engine::Clippable {
  public:
    void CollectDraw(engine::DrawList& list, float alpha) override;
    void SetClip(const std::optional<engine::ClipRect>& clip) override { clip_ = clip; }

  private:
    std::optional<engine::ClipRect> clip_;
};
