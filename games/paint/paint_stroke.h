#pragma once
// The brush of the painting game, as pure pixel work: the three widths, the smoothing of touch
// samples into a curve, and the drawing of one stroke onto the painting's fillable pixels.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/image.h"
#include "games/paint/paint_pixels.h"

namespace paint {

enum class BrushSize { Thin, Medium, Thick };
constexpr std::array<BrushSize, 3> kBrushSizes{BrushSize::Thin, BrushSize::Medium,
                                               BrushSize::Thick};

// The brush's radius in picture pixels; the widths keep their look on any picture size.
float BrushRadius(BrushSize size, int pictureWidth);

// Turns touch samples into points along a Catmull-Rom curve through them, spaced so that
// round-capped segments between them read as one smooth line. The curve runs one sample behind
// the newest, whose tangent needs the sample after it; Finish draws the rest.
class StrokeSmoother {
  public:
    explicit StrokeSmoother(float spacing) : spacing_(spacing > 0.25f ? spacing : 0.25f) {}
    // The points to draw now; the first sample gives itself (a tap is a dot).
    std::vector<engine::Vec2> Add(engine::Vec2 sample);
    std::vector<engine::Vec2> Finish();

  private:
    void Segment(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                 std::vector<engine::Vec2>& out) const;

    float spacing_;
    std::vector<engine::Vec2> samples_;  // the last four kept
    bool finished_ = false;
};

// One stroke on an RGBA painting (rows bottom-up, coordinates in pixels): round-capped
// segments in one colour with a soft edge a pixel wide, on fillable pixels only, so the
// outlines are never painted. Where the stroke crosses itself it does not darken: each pixel
// keeps the largest cover it got and is mixed from its colour before the stroke.
class StrokePainter {
  public:
    void Begin(std::span<const std::uint8_t> painting, int width, int height, engine::Rgba color,
               float radius);
    // A stroke that rubs out: each pixel it covers goes back to `page` (the unpainted picture,
    // as large as the painting), fills and strokes alike; the outlines stay untouched.
    void BeginErase(std::span<const std::uint8_t> painting, std::span<const std::uint8_t> page,
                    int width, int height, float radius);
    // Paints from the last point to `to`; the first point of a stroke paints a dot. Returns
    // the rows it changed.
    RowRange LineTo(std::span<std::uint8_t> painting, std::span<const std::uint8_t> mask,
                    engine::Vec2 to);
    // The painting as it was at Begin, and every row the stroke changed since.
    std::span<const std::uint8_t> before() const { return before_; }
    RowRange rows() const { return rows_; }
    bool active() const { return active_; }
    void End() { active_ = false; }

  private:
    std::vector<std::uint8_t> before_;
    std::vector<std::uint8_t> cover_;  // 0..255 per pixel, the most this stroke gave it
    std::vector<std::uint8_t> page_;   // erasing: the pixels to go back to; else empty
    int width_ = 0, height_ = 0;
    engine::Rgba color_{};
    float radius_ = 1;
    engine::Vec2 last_{};
    bool hasLast_ = false;
    bool active_ = false;
    RowRange rows_;
};

}  // namespace paint
