// The brush as pure pixel work: a stroke paints the fillable pixels near its path and nothing
// else, crosses outlines without painting them, does not darken where it crosses itself, and
// the smoothing runs through every touch sample without gaps.
#include "games/paint/paint_stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/paint/paint_pixels.h"

namespace {

using engine::Vec2;

// Opaque, with a green value of 20 against the page's 255, so a half-covered edge pixel shows up
// as a green value between the two.
constexpr engine::Rgba kRed{240, 20, 30, 255};

// 40 x 20: a frame of outline round two rooms split by an outline two pixels wide at x 19-20.
struct Page {
    // One picture gives both the mask and the starting pixels, so they agree on size and on which
    // pixels are outline. Each test builds its own Page, so no paint carries over.
    static constexpr int kW = 40, kH = 20;
    engine::Image picture = engine::MakeImage(kW, kH);
    std::vector<std::uint8_t> mask, pixels;
    paint::StrokePainter stroke;

    Page() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool line =
                    x == 0 || y == 0 || x == kW - 1 || y == kH - 1 || x == 19 || x == 20;
                // The colour is white everywhere; only alpha tells outline (100) from paintable
                // paper (255). The fillable rooms are x 1-18 and x 21-38, both at y 1-18.
                engine::SetPixel(picture, x, y, {255, 255, 255, std::uint8_t(line ? 100 : 255)});
            }
        mask = paint::BuildMask(picture);
        pixels = paint::UnpaintedPixels(picture);
    }
    // Runs one whole stroke, from Begin to End. A single point makes a tap, and several points are
    // joined by straight segments.
    void Draw(const std::vector<Vec2>& points, float radius, engine::Rgba color = kRed) {
        stroke.Begin(pixels, kW, kH, color, radius);
        for (Vec2 p : points) stroke.LineTo(pixels, mask, p);
        stroke.End();
    }
    engine::Rgba At(int x, int y) const { return engine::GetPixel({kW, kH, pixels}, x, y); }
};

// Works out the distance independently of the painter, so the tests can judge its pixels. It needs
// at least two points; with fewer there is no segment and the result stays 1e9.
float DistanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], ab = line[i + 1] - a;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        // Projects p onto the segment and clamps to its ends. For a = (5, 10), ab = (29, 0) and p
        // = (2.5, 10.5), the ratio is -72.5 / 841, so t becomes 0 and the distance is taken to a
        // itself, about 2.55. A segment of no length gets t = 0, which avoids dividing by zero.
        const float t =
            len2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, (p - (a + ab * t)).Length());
    }
    return best;
}

TEST(BrushStroke, PaintsOnlyFillablePixelsNearItsPathAndCrossesOutlinesUnpainted) {
    Page page;
    const std::vector<std::uint8_t> before = page.pixels;
    const std::vector<Vec2> path{{5, 10}, {34, 10}};
    const float radius = 3;
    page.Draw(path, radius);

    int changedLeft = 0, changedRight = 0;
    for (int y = 0; y < Page::kH; ++y)
        for (int x = 0; x < Page::kW; ++x) {
            const std::size_t i = std::size_t(y * Page::kW + x) * 4;
            const bool changed = !std::equal(&before[i], &before[i] + 4, &page.pixels[i]);
            if (!page.mask[std::size_t(y * Page::kW + x)]) {
                EXPECT_FALSE(changed) << "outline pixel " << x << "," << y << " was painted";
                continue;
            }
            const float d = DistanceToPolyline({x + 0.5f, y + 0.5f}, path);
            // Distances are taken from pixel centres. With radius 3, pixels beyond 3.5 must be
            // unchanged and pixels nearer than 2.5 must be solid red; the band between is the soft
            // edge, where any blend is accepted.
            if (d > radius + 0.5f) {
                EXPECT_FALSE(changed) << "far pixel " << x << "," << y;
            }
            if (d < radius - 0.5f) {
                EXPECT_EQ(page.At(x, y), kRed) << x << "," << y;
            }
            if (changed) ++(x < 19 ? changedLeft : changedRight);
        }
    EXPECT_GT(changedLeft, 0);
    EXPECT_GT(changedRight, 0) << "the stroke carries on across the outline";
    // Rows are inclusive at both ends. The path runs along y = 10, so rows 7 and 12 have their
    // centres at 7.5 and 12.5, both 2.5 away, while rows 6 and 13 are 3.5 away and stay out.
    EXPECT_EQ(page.stroke.rows().first, 7);
    EXPECT_EQ(page.stroke.rows().last, 12);
}

TEST(BrushStroke, CrossingItselfKeepsTheSoftEdgeAndATapIsARoundDot) {
    Page once, twice;
    once.Draw({{4, 4}, {16, 14}}, 2.5f);
    // Covers the same segment three times. If each pass blended over the result of the last, the
    // edge pixels would grow redder and the byte comparison would fail.
    twice.Draw({{4, 4}, {16, 14}, {4, 4}, {16, 14}}, 2.5f);
    EXPECT_EQ(once.pixels, twice.pixels) << "going over the same line again changes nothing";

    Page dot;
    dot.Draw({{10.5f, 10.5f}}, 3);
    EXPECT_EQ(dot.At(10, 10), kRed);
    EXPECT_EQ(dot.At(10, 12), kRed);
    // The dot is centred on pixel (10, 10). The centre of (7, 7) is 3 away on both axes, about
    // 4.24 in all, so a square brush would paint it and a round one does not.
    EXPECT_EQ(dot.At(7, 7), (engine::Rgba{255, 255, 255, 255})) << "the corner stays off a dot";
    const engine::Rgba edge = dot.At(13, 10);  // 3 from the centre: half covered
    EXPECT_GT(edge[1], kRed[1]);
    EXPECT_LT(edge[1], 255);
}

TEST(BrushStroke, NothingIsDrawnOffThePageOrBeforeBegin) {
    Page page;
    const std::vector<std::uint8_t> before = page.pixels;
    EXPECT_TRUE(page.stroke.LineTo(page.pixels, page.mask, {10, 10}).empty()) << "no Begin";
    // The first segment passes the page's rows while staying at x = -20 or less, so columns must
    // be clipped as well as rows. The NAN point then has to add nothing either.
    page.Draw({{-50, -50}, {-20, 60}, {NAN, 3}}, 4);
    EXPECT_EQ(page.pixels, before);
    EXPECT_TRUE(page.stroke.rows().empty());
}

TEST(BrushWidths, GrowFromThinToThickAndFollowThePictureSize) {
    // Starting from 0 also requires the thinnest brush to have a radius above zero.
    float last = 0;
    for (paint::BrushSize s : paint::kBrushSizes) {
        EXPECT_GT(paint::BrushRadius(s, 1024), last);
        last = paint::BrushRadius(s, 1024);
        EXPECT_FLOAT_EQ(paint::BrushRadius(s, 2048), 2 * paint::BrushRadius(s, 1024));
    }
}

TEST(StrokeSmoother, RunsThroughEverySampleWithoutGapsAndEndsAtTheLast) {
    const float spacing = 2;
    paint::StrokeSmoother smoother(spacing);
    // The samples include right-angle turns and a step of only 0.2, far shorter than the spacing
    // of 2.
    const std::vector<Vec2> samples{{0, 0}, {30, 0}, {30, 30}, {0.5f, 30}, {0.5f, 30.2f}, {0, 60}};
    std::vector<Vec2> out;
    for (Vec2 s : samples)
        for (Vec2 p : smoother.Add(s)) out.push_back(p);
    // Finish hands over the points still held back; without them the curve could stop short of the
    // last sample.
    for (Vec2 p : smoother.Finish()) out.push_back(p);
    EXPECT_TRUE(smoother.Add({99, 99}).empty()) << "a finished stroke takes no more";

    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), samples.front()) << "it starts where the finger went down";
    EXPECT_LT((out.back() - samples.back()).Length(), 1e-3f) << "and ends where it came up";
    // Allows steps up to 3.2 for a spacing of 2, since points along a curve need not be exactly
    // even.
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        EXPECT_LE((out[i + 1] - out[i]).Length(), spacing * 1.6f) << "a gap after point " << i;
    for (Vec2 s : samples) {
        float nearest = 1e9f;
        for (Vec2 p : out) nearest = std::min(nearest, (p - s).Length());
        // Points 2 apart could leave a sample 1 away from its nearest neighbour, so a limit of 0.5
        // asks for a point close to each sample.
        EXPECT_LT(nearest, 0.5f) << "the curve misses the sample " << s.x << "," << s.y;
    }
    // Smooth: the corner at (30, 0) is rounded, so some point lies beyond the straight path.
    bool rounded = false;
    for (Vec2 p : out) rounded |= p.x > 30.2f;
    EXPECT_TRUE(rounded);
}

}  // namespace

namespace {

TEST(Eraser, RubsFillsAndStrokesBackToTheUnpaintedPageAndLeavesTheOutlinesAsTheyWere) {
    Page page;
    const std::vector<std::uint8_t> unpainted = page.pixels;
    paint::SpanFiller filler;
    filler.Fill(page.pixels, page.mask, Page::kW, Page::kH, 5, 5, {30, 200, 60, 255});
    filler.Fill(page.pixels, page.mask, Page::kW, Page::kH, 30, 5, {20, 60, 220, 255});
    page.Draw({{3, 4}, {36, 4}}, 1.5f);  // a red line over both fills
    const std::vector<std::uint8_t> painted = page.pixels;

    const std::vector<Vec2> path{{2, 8}, {37, 8}};
    const float radius = 3;
    // The eraser takes the unpainted page as its source and then goes through the same LineTo and
    // End as the brush. Draw can't be used here because it calls Begin, which starts a colour
    // stroke.
    page.stroke.BeginErase(page.pixels, unpainted, Page::kW, Page::kH, radius);
    for (Vec2 p : path) page.stroke.LineTo(page.pixels, page.mask, p);
    page.stroke.End();

    int rubbed = 0, kept = 0;
    for (int y = 0; y < Page::kH; ++y)
        for (int x = 0; x < Page::kW; ++x) {
            const std::size_t i = std::size_t(y * Page::kW + x) * 4;
            const auto at = [&](const std::vector<std::uint8_t>& v) {
                return std::vector<std::uint8_t>(v.begin() + long(i), v.begin() + long(i) + 4);
            };
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const float d = DistanceToPolyline({float(x) + 0.5f, float(y) + 0.5f}, path);
            if (!page.mask[std::size_t(y * Page::kW + x)]) {
                EXPECT_EQ(at(page.pixels), at(painted)) << "an outline is never rubbed out";
            } else if (d <= radius - 0.5f) {
                EXPECT_EQ(at(page.pixels), at(unpainted)) << "under the finger: the page again";
                // Counts only pixels that really had paint on them, so the test can't pass by
                // erasing blank paper. Rows 5 to 10 across both rooms give roughly 200.
                rubbed += at(painted) != at(unpainted);
            } else if (d >= radius + 0.5f) {
                EXPECT_EQ(at(page.pixels), at(painted)) << "away from the finger: as painted";
                ++kept;
            }
        }
    EXPECT_GT(rubbed, 60) << "fills and the red line were under the eraser";
    EXPECT_GT(kept, 100);
}

TEST(Eraser, WithoutAPageOfTheRightSizeItRubsOutNothing) {
    Page page;
    const std::vector<std::uint8_t> before = page.pixels;
    // The page must match the pixels in size: 40 x 20 x 4 is 3200 bytes, and this one has 8. The
    // stroke then never becomes active, and LineTo leaves the pixels alone.
    page.stroke.BeginErase(page.pixels, std::vector<std::uint8_t>(8, 255), Page::kW, Page::kH, 3);
    EXPECT_FALSE(page.stroke.active());
    page.stroke.LineTo(page.pixels, page.mask, {10, 10});
    EXPECT_EQ(page.pixels, before);
}

}  // namespace
