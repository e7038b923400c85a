// The brush, played through the real input path: a stroke paints the fillable pixels along it
// in both regions it crosses and leaves the outlines as they are, on screen too; it is one undo
// step; a second finger ends it and pinches instead; and it comes back after a save and a
// restart.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/game_paint.h"
#include "games/paint/paint_pixels.h"
#include "games/paint/texture_painter.h"
#include "run_helpers.h"

namespace {

using engine::Vec2;

constexpr float kRow = 0.5f;  // the strokes run across the middle of the picture
// Fractions of the picture's width. The stroke covers 0.8 of it, so on a picture 1000 pixels wide
// it runs from x 100 to x 900.
constexpr float kFrom = 0.1f, kTo = 0.9f;

// Pixels and StrokeThenPinch check the result for null. The steps that use it unchecked are queued
// after OpenPicture, which has waited for GamePaint to be on screen.
GamePaint* Paint() {
    return CurrentScreenAs<GamePaint>();
}

// A copy of the drawing texture's bytes, four to a pixel, or an empty vector when there is no
// paint screen, component or texture. Two empty results compare equal, so the tests first assert
// that a snapshot holds something.
std::vector<std::uint8_t> Pixels() {
    GamePaint* s = Paint();
    return s && s->paintComponent && s->paintComponent->drawingTexture()
               ? s->paintComponent->drawingTexture()->GetRawTextureData()
               : std::vector<std::uint8_t>{};
}

// The name is captured by value because the lookup runs when the queued tap is played, after this
// function has returned.
void Tool(DemoPlayer& d, const std::string& name) {
    d.Tap(name, [name] { return DemoPlayer::FindInScreen("Tools/" + name); }).WaitSeconds(0.4f);
}

void OpenPicture(DemoPlayer& d) {
    QueueOpenGame(d, "natal", "paint", "PaintOptions");
    d.Tap("picture 1", [] { return DemoPlayer::FindInScreen("Pictures/Picture_1/Button"); })
        .WaitUntil("paint screen", [] { return OnScreen("GamePaint"); })
        .WaitForInput();
}

// What the test needs of the page once the run is over.
struct Seen {
    // Texture copies taken at successive moments of the run, to be compared once the screens are
    // gone.
    std::vector<std::uint8_t> before, after, undone, atSecondFinger, afterPinch;
    engine::Image picture, onScreen;
    engine::Rgba ink{};
    std::size_t stepsAfterStroke = 0, stepsAfterPinch = 0;
    float zoomAfterPinch = 0;
    // Filled in by the "before" step. StrokeThenPinch scales its finger positions by them, so that
    // step has to run first.
    int width = 0, height = 0;
};

// Finger 0 draws for a while, then finger 1 comes down and the two move apart.
void StrokeThenPinch(DemoPlayer& d, const std::shared_ptr<Seen>& seen) {
    // Counts calls of the condition below. It is shared because the condition outlives this
    // function and must keep its count between calls.
    auto frame = std::make_shared<int>(0);
    d.WaitUntil("stroke then pinch", [frame, seen] {
        engine::Runtime* rt = engine::Runtime::Current();
        auto* input = rt ? rt->app().Find<engine::Input>() : nullptr;
        auto* camera = rt ? rt->app().Find<engine::Camera>() : nullptr;
        GamePaint* s = Paint();
        // Returning before the counter moves means a call without input, camera or paint screen
        // uses up no step of the gesture.
        if (!input || !camera || !s) return false;
        // Takes a point as fractions of the picture and gives the screen position the input
        // expects.
        const auto at = [&](Vec2 f) {
            return camera->WorldToScreenPoint(
                *PaintPixelToWorld({f.x * float(seen->width), f.y * float(seen->height)}));
        };
        const int i = (*frame)++;
        // The first finger goes right by 0.01 a step, from 0.3 towards 0.42 at step 12, and this
        // base point then stays put. From step 13 the spread grows by 0.02 a step, reaching 0.36
        // at step 30.
        const Vec2 a{0.3f + 0.01f * float(std::min(i, 12)), 0.3f};
        const float spread = 0.02f * float(std::max(i - 12, 0));
        if (i == 0) input->PointerDown(0, at(a));
        // No move is sent at step 12, when the second finger lands. The first finger has drawn as
        // far as 0.41 by then, and its next move, at step 13, already goes back to 0.40 as part of
        // the pinch.
        if (i > 0 && i <= 30 && i != 12) input->PointerMove(0, at(a - Vec2{spread, 0}));
        // Lands at 0.47, just right of the first finger. The gap between the two grows from 0.05
        // to 0.81 of the picture's width by the release.
        if (i == 12) input->PointerDown(1, at(a + Vec2{0.05f, 0}));
        // Once the second finger's press is in, the stroke has ended (its last bit drawn).
        if (i == 14) seen->atSecondFinger = Pixels();
        if (i > 12 && i <= 30) input->PointerMove(1, at(a + Vec2{0.05f + spread, 0}));
        if (i == 31) {
            input->PointerUp(0, at(a - Vec2{spread, 0}));
            input->PointerUp(1, at(a + Vec2{0.05f + spread, 0}));
        }
        // The wait ends on the same step that lifts both fingers, so no pointer is left down for
        // the steps that follow.
        return i == 31;
    });
}

TEST(PaintBrush, AStrokePaintsUnderTheOutlinesIsOneStepAndASecondFingerPinchesInstead) {
    TempDir data("pp-paint-brush");
    AppRun app;
    app.dataDir = data.str();
    auto seen = std::make_shared<Seen>();
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        OpenPicture(d);
        Tool(d, "BrushButton");
        Tool(d, "BrushSize3");
        d.Then("before", [seen](DemoPlayer&) {
            GamePaint* s = Paint();
            seen->before = Pixels();
            seen->picture = s->paintComponent->picture();
            seen->ink = s->paintComponent->lineInk;
            seen->width = seen->picture.width;
            seen->height = seen->picture.height;
        });
        DrawPaintStroke(d, {{kFrom, kRow}, {kTo, kRow}}, 30);
        d.WaitSeconds(0.2f).Then("after", [seen](DemoPlayer&) {
            GamePaint* s = Paint();
            seen->after = Pixels();
            seen->stepsAfterStroke = s->history.size();
            // The renderer's readback of the sheet, as shown, at the picture's own size.
            seen->onScreen = s->paintComponent->RenderSnapshot(seen->width, seen->height);
        });
        // Taking the stroke back first gives the pinch an unpainted page, and "undone" becomes the
        // state its short stroke is compared with.
        Tool(d, "UndoButton");
        d.Then("undone", [seen](DemoPlayer&) { seen->undone = Pixels(); });
        StrokeThenPinch(d, seen);
        d.WaitSeconds(0.3f)
            .Then("after the pinch",
                  [seen](DemoPlayer&) {
                      GamePaint* s = Paint();
                      seen->afterPinch = Pixels();
                      seen->stepsAfterPinch = s->history.size();
                      seen->zoomAfterPinch = s->drawingArea->object().localScale().x;
                  })
            .Finish();
    }),
              0);

    const Seen& s = *seen;
    ASSERT_FALSE(s.before.empty());
    ASSERT_EQ(s.after.size(), s.before.size());
    const int w = s.width, h = s.height;
    const std::vector<std::uint8_t> mask = paint::BuildMask(s.picture);
    const float radius = paint::BrushRadius(paint::BrushSize::Thick, w);
    // Compared with pixel centers below, hence the added 0.5. The bounds allow the brush radius
    // plus two pixels around the line.
    const float row = kRow * float(h);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            if (std::equal(&s.before[i * 4], &s.before[i * 4] + 4, &s.after[i * 4])) continue;
            ++changed;
            ASSERT_TRUE(mask[i]) << "an outline pixel was painted at " << x << "," << y;
            ASSERT_LE(std::fabs(float(y) + 0.5f - row), radius + 2) << x << "," << y;
            ASSERT_GE(float(x), kFrom * float(w) - radius - 2) << x << "," << y;
            ASSERT_LE(float(x), kTo * float(w) + radius + 2) << x << "," << y;
        }
    // A full band would be 0.8 of the width times twice the radius. The threshold is a quarter of
    // that, which leaves room for the outlines the brush skips.
    EXPECT_GT(changed, int(0.5f * (kTo - kFrom) * float(w) * radius)) << "a broad line";

    // Along the middle the stroke is on both sides of every outline it crosses, and the
    // outlines above it show in their ink on screen.
    ASSERT_EQ(s.onScreen.width, w);
    const int y = int(row);
    int crossed = 0;
    // Starts and stops one radius inside the stroke's ends, where the brush must have covered the
    // middle row. This also keeps x above 0, so reading the mask at i - 1 stays in the row.
    for (int x = int(kFrom * float(w)) + int(radius); x < int(kTo * float(w)) - int(radius); ++x) {
        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const engine::Rgba shown = engine::GetPixel(s.onScreen, x, y);
        if (engine::GetPixel(s.picture, x, y)[3] == 100) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(shown[std::size_t(k)], s.ink[std::size_t(k)], 3) << "outline " << x;
            // Counts an outline pixel only if its left neighbor is fillable, that is, where the
            // stroke runs from a region into an outline.
            crossed += mask[i - 1] != 0;
        } else if (mask[i]) {
            EXPECT_NE(std::vector<std::uint8_t>(&s.after[i * 4], &s.after[i * 4] + 4),
                      std::vector<std::uint8_t>(&s.before[i * 4], &s.before[i * 4] + 4))
                << "unpainted on the stroke at " << x;
        }
    }
    EXPECT_GE(crossed, 2) << "the stroke crossed outlines into other regions";

    EXPECT_EQ(s.stepsAfterStroke, 1u) << "a stroke is one step";
    EXPECT_EQ(s.undone, s.before) << "undo takes the whole stroke back";

    EXPECT_NE(s.atSecondFinger, s.undone) << "the first finger drew before the second came";
    EXPECT_EQ(s.afterPinch, s.atSecondFinger) << "nothing is drawn once two fingers are down";
    // The first stroke was undone before the pinch, so the single step left is the one the first
    // finger drew.
    EXPECT_EQ(s.stepsAfterPinch, 1u) << "what the first finger drew is kept as one step";
    EXPECT_GT(s.zoomAfterPinch, 1.2f) << "the two fingers zoomed";
}

// Both runs use the same data directory, which is how the second can find what the first one
// saved. The directory lives until the test ends.
TEST(PaintBrush, StrokesComeBackAfterASaveAndARestart) {
    TempDir data("pp-paint-brush-restart");
    AppRun app;
    app.dataDir = data.str();
    std::vector<std::uint8_t> saved, reopened, unpainted;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        OpenPicture(d);
        d.Then("unpainted", [&](DemoPlayer&) { unpainted = Pixels(); });
        Tool(d, "BrushButton");
        DrawPaintStroke(d, {{0.2f, 0.3f}, {0.5f, 0.6f}, {0.8f, 0.3f}}, 30);
        d.WaitSeconds(0.2f).Then("painted", [&](DemoPlayer&) { saved = Pixels(); });
        Tool(d, "SaveButton");
        // Finishing only once the options screen is back lets the save button's work run its
        // course before the app closes.
        d.WaitUntil("saved", [] { return OnScreen("PaintOptions"); }).Finish();
    }),
              0);
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        OpenPicture(d);
        d.Then("reopened", [&](DemoPlayer&) { reopened = Pixels(); }).Finish();
    }),
              0);
    ASSERT_FALSE(saved.empty());
    // Without this, a brush that painted nothing would pass the comparison below, since an
    // untouched page also reopens unchanged.
    EXPECT_NE(saved, unpainted);
    EXPECT_EQ(reopened, saved);
}

}  // namespace
