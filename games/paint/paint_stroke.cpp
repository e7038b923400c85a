/*
 * Turns touch samples into a smooth curve and paints it pixel by pixel. StrokeSmoother gives out
 * curve points, one segment behind the finger until Finish, and StrokePainter joins such points
 * with round-capped segments. Begin or BeginErase must come before LineTo, since they copy the
 * painting and reset the cover that every later mix is based on. Painting and erasing share one
 * path and differ only in the colour a pixel is mixed towards.
 */
#include "games/paint/paint_stroke.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

// Samples closer than this to the last one kept are jitter of a resting finger.
constexpr float kMinSampleDistance = 1.0f;

// Projects p onto the line and clamps to the segment's ends, which makes the caps round. For p
// (5,3) and a segment from (0,0) to (4,0), t is 20/16, clamped to 1, so the distance is taken to
// (4,0). When a equals b, t is 0 and the segment is a dot.
float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there, so neighbouring
// segments meet at the samples.
engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                        float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// diff * cover / 255, rounded half away from zero, so a full cover gives the colour exactly.
int Mix(int diff, int cover) {
    // Integer division cuts towards zero, so negative differences are rounded by their size and
    // negated again. The result is never larger in size than `diff`, which keeps the mixed channel
    // within 0..255.
    const int x = diff * cover;
    return x >= 0 ? (x + 127) / 255 : -((-x + 127) / 255);
}

}  // namespace

float BrushRadius(BrushSize size, int pictureWidth) {
    // Radii on a 1024-pixel page: a fine line, a crayon, a broad marker.
    const float base = size == BrushSize::Thin ? 6.0f : size == BrushSize::Medium ? 14.0f : 28.0f;
    // A medium brush on a picture 2048 wide has radius 28. A width of zero or less counts as 1, so
    // the radius stays above zero.
    return base * float(std::max(pictureWidth, 1)) / 1024.0f;
}

// --- StrokeSmoother -------------------------------------------------------------------------

void StrokeSmoother::Segment(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                             std::vector<engine::Vec2>& out) const {
    // A chord of 10 at spacing 4 takes 3 steps. The loop starts at 1 because p1 was already given
    // out, by the segment before or as the first sample.
    const int steps = std::clamp(int(std::ceil((p2 - p1).Length() / spacing_)), 1, 512);
    for (int i = 1; i <= steps; ++i) out.push_back(CatmullRom(p0, p1, p2, p3, float(i) / steps));
}

std::vector<engine::Vec2> StrokeSmoother::Add(engine::Vec2 sample) {
    std::vector<engine::Vec2> out;
    if (finished_) return out;
    if (samples_.empty()) {
        samples_.push_back(sample);
        out.push_back(sample);
        return out;
    }
    // Measured from the last kept sample, not the last one seen, so a slow drag still adds up to a
    // new sample.
    if ((sample - samples_.back()).Length() < kMinSampleDistance) return out;
    samples_.push_back(sample);
    // Two samples draw nothing yet. At the third, the first segment has no sample before it, so
    // its start stands in for p0 as well.
    const std::size_t n = samples_.size();
    // The segment before the newest sample now has both its tangents.
    if (n >= 3)
        Segment(samples_[n >= 4 ? n - 4 : 0], samples_[n - 3], samples_[n - 2], samples_[n - 1],
                out);
    if (samples_.size() > 4) samples_.erase(samples_.begin());
    return out;
}

// Draws the segment Add held back, with the last sample doubled as its own successor. A lone tap
// adds nothing, since Add already gave its point, and a second call returns nothing.
std::vector<engine::Vec2> StrokeSmoother::Finish() {
    std::vector<engine::Vec2> out;
    if (finished_) return out;
    finished_ = true;
    const std::size_t n = samples_.size();
    if (n >= 2)
        Segment(samples_[n >= 3 ? n - 3 : 0], samples_[n - 2], samples_[n - 1], samples_[n - 1],
                out);
    return out;
}

// --- StrokePainter --------------------------------------------------------------------------

void StrokePainter::Begin(std::span<const std::uint8_t> painting, int width, int height,
                          engine::Rgba color, float radius) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // LineTo mixes from this copy rather than from the painting it is changing, so overlapping
    // segments do not build up colour.
    before_.assign(painting.begin(), painting.end());
    cover_.assign(std::size_t(width_) * std::size_t(height_), 0);
    color_ = color;
    radius_ = std::max(radius, 0.5f);
    hasLast_ = false;
    active_ = true;
    rows_ = {};
    page_.clear();
}

void StrokePainter::BeginErase(std::span<const std::uint8_t> painting,
                               std::span<const std::uint8_t> page, int width, int height,
                               float radius) {
    // Begin empties `page_`, so the page has to be copied after it. The blank colour passed here
    // is not used, because LineTo reads the page whenever there is one.
    Begin(painting, width, height, {}, radius);
    if (page.size() == before_.size())
        page_.assign(page.begin(), page.end());
    else
        active_ = false;  // no page to rub back to: the stroke draws nothing
}

RowRange StrokePainter::LineTo(std::span<std::uint8_t> painting, std::span<const std::uint8_t> mask,
                               engine::Vec2 to) {
    // Starts inverted, so the first changed row sets both ends.
    RowRange changed{height_, -1};
    const std::size_t n = cover_.size();
    if (!active_ || n == 0 || painting.size() != n * 4 || mask.size() != n ||
        before_.size() != n * 4 || !std::isfinite(to.x) || !std::isfinite(to.y))
        return {};
    // Bad buffers or a non-finite point return before `last_` moves, so the next good point joins
    // on from the last good one. Without an earlier point the segment has no length and paints a
    // dot.
    const engine::Vec2 from = hasLast_ ? last_ : to;
    last_ = to;
    hasLast_ = true;
    // Cover reaches zero at half a pixel beyond the radius, so one extra pixel takes in the whole
    // soft edge.
    const float reach = radius_ + 1;
    const int x0 = std::max(0, int(std::floor(std::min(from.x, to.x) - reach)));
    const int x1 = std::min(width_ - 1, int(std::ceil(std::max(from.x, to.x) + reach)));
    const int y0 = std::max(0, int(std::floor(std::min(from.y, to.y) - reach)));
    const int y1 = std::min(height_ - 1, int(std::ceil(std::max(from.y, to.y) + reach)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
            if (!mask[i]) continue;
            const float d = DistanceToSegment({float(x) + 0.5f, float(y) + 0.5f}, from, to);
            // With radius 6, a pixel centre 5.5 away gets full cover, one at 6 gets half and one
            // at 6.5 gets none.
            const float c = std::clamp(radius_ + 0.5f - d, 0.0f, 1.0f);
            const auto cover = static_cast<std::uint8_t>(std::lround(c * 255));
            if (cover <= cover_[i]) continue;
            cover_[i] = cover;
            for (std::size_t k = 0; k < 4; ++k) {
                const int b = before_[i * 4 + k];
                const int to = page_.empty() ? int(color_[k]) : int(page_[i * 4 + k]);
                // A channel that was 200, going to 0 at cover 128, becomes 100, however often the
                // stroke passes at that cover.
                painting[i * 4 + k] = static_cast<std::uint8_t>(b + Mix(to - b, cover));
            }
            changed.first = std::min(changed.first, y);
            changed.last = std::max(changed.last, y);
        }
    }
    if (changed.empty()) return {};
    // `rows_` grows over the whole stroke, while the returned range holds this segment's rows
    // only.
    rows_.first = rows_.empty() ? changed.first : std::min(rows_.first, changed.first);
    rows_.last = std::max(rows_.last, changed.last);
    return changed;
}

}  // namespace paint
