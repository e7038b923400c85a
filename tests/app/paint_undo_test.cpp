// Undo in paint, played as a child would: fills, a stamp and a clear taken back one by one,
// each giving back exactly the pixels and stamps there were before it; more taps on Undo than
// steps change nothing. The mouse wheel zooms the sheet about the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/texture_painter.h"
#include "run_helpers.h"

namespace {

// The page as the child sees it: every pixel and the stored form of every stamp.
struct Page {
    std::vector<std::uint8_t> pixels;
    std::string stamps;
    bool operator==(const Page&) const = default;
};

GamePaint* Paint() {
    return CurrentScreenAs<GamePaint>();
}

// Without the paint screen, its texture or its canvas this gives an empty Page. Two empty pages
// compare equal, so the check that neighbouring pages differ would catch a run that never reached
// the sheet.
Page Now() {
    GamePaint* s = Paint();
    if (!s || !s->paintComponent || !s->paintComponent->drawingTexture() || !s->drawingCanvas)
        return {};
    return {s->paintComponent->drawingTexture()->GetRawTextureData(),
            s->drawingCanvas->SaveStamps()};
}

void Tool(DemoPlayer& d, const std::string& name) {
    d.Tap(name, [name] { return DemoPlayer::FindInScreen("Tools/" + name); }).WaitSeconds(0.4f);
}

// The fraction is captured by value because the lambda runs when the queued step does, after this
// function has returned. The pixel is looked up only then, on the sheet as it stands at that
// moment.
void TapPaper(DemoPlayer& d, engine::Vec2 fraction) {
    d.TapAt("the paper", [fraction]() -> std::optional<engine::Vec3> {
         const auto pixel = FillablePaintPixelNear(fraction);
         return pixel ? PaintPixelToWorld(*pixel) : std::nullopt;
     }).WaitSeconds(0.4f);
}

TEST(PaintUndo, AClearAsksFirstThenUndoTakesBackItFillsAndStampsExactlyAndNothingBeyond) {
    TempDir data("pp-paint-undo");
    AppRun app;
    app.dataDir = data.str();
    auto pages = std::make_shared<std::vector<Page>>();  // before each step, then at the end
    std::vector<Page> undone;
    std::size_t historyAfterBeyond = 99;
    Page asked;
    const auto remember = [pages](DemoPlayer&) { pages->push_back(Now()); };
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        QueueOpenGame(d, "natal", "paint", "PaintOptions");
        d.Tap("picture 1", [] { return DemoPlayer::FindInScreen("Pictures/Picture_1/Button"); })
            .WaitUntil("paint screen", [] { return OnScreen("GamePaint"); })
            .WaitForInput()
            .Then("before the first fill", remember);
        TapPaper(d, {0.5f, 0.9f});
        d.Then("before the second fill", remember);
        TapPaper(d, {0.2f, 0.5f});
        Tool(d, "StampButton");
        d.Then("before the stamp", remember);
        TapPaper(d, {0.6f, 0.4f});
        d.Then("before the clear", remember);
        // A tap on the bin only asks; the big tick clears.
        Tool(d, "ClearButton");
        d.WaitForInput().Then("asked", [&asked](DemoPlayer&) { asked = Now(); });
        d.Tap("yes", [] { return DemoPlayer::FindAnywhere("ClearYes"); }).WaitSeconds(0.6f);
        d.WaitForInput().Then("cleared", remember);
        for (int i = 0; i < 4; ++i) {
            Tool(d, "UndoButton");
            d.Then("after undo", [&undone](DemoPlayer&) { undone.push_back(Now()); });
        }
        Tool(d, "UndoButton");
        Tool(d, "UndoButton");
        d.Then("beyond the history", [&](DemoPlayer&) {
             undone.push_back(Now());
             if (GamePaint* s = Paint()) historyAfterBeyond = s->history.size();
         }).Finish();
    }),
              0);

    ASSERT_EQ(pages->size(), 5u);
    const std::vector<Page>& p = *pages;
    // Each step changed the page, so each undo below is a real check.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) EXPECT_FALSE(p[i] == p[i + 1]) << i;
    EXPECT_NE(p[3].stamps, p[2].stamps) << "the stamp was placed";
    EXPECT_TRUE(asked == p[3]) << "a tap on the bin alone changes nothing";
    ASSERT_EQ(undone.size(), 5u);
    EXPECT_TRUE(undone[0] == p[3]) << "the clear taken back: pixels and the stamp";
    EXPECT_TRUE(undone[1] == p[2]) << "the stamp taken back";
    EXPECT_TRUE(undone[2] == p[1]) << "the second fill taken back";
    EXPECT_TRUE(undone[3] == p[0]) << "the first fill taken back";
    EXPECT_TRUE(undone[4] == p[0]) << "beyond the history nothing changes";
    EXPECT_EQ(historyAfterBeyond, 0u);
}

TEST(PaintUndo, TheMouseWheelZoomsAboutThePointerWithinTheZoomLimits) {
    TempDir data("pp-paint-wheel");
    AppRun app;
    app.dataDir = data.str();
    struct Seen {
        float scale = 0;
        engine::Vec2 pixelUnderPointer;
    };
    std::vector<Seen> seen;
    // The drawing-texture pixel under a screen point, through the painter's own lookup.
    const auto look = [&seen](engine::Vec2 at) {
        return [&seen, at](DemoPlayer&) {
            GamePaint* s = Paint();
            if (!s || !s->drawingArea || !s->paintComponent) return;
            const auto pixel = s->paintComponent->PixelAtScreenPoint(at);
            seen.push_back(
                {s->drawingArea->object().localScale().x, pixel.value_or(engine::Vec2{-1, -1})});
        };
    };
    engine::Vec2 pointer{};
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime& rt) {
        QueueOpenGame(d, "natal", "paint", "PaintOptions");
        d.Tap("picture 1", [] { return DemoPlayer::FindInScreen("Pictures/Picture_1/Button"); })
            .WaitUntil("paint screen", [] { return OnScreen("GamePaint"); })
            .WaitForInput()
            .Then("aim", [&](DemoPlayer&) {
                // A point off the sheet's centre, so a zoom about the centre would move it.
                GamePaint* s = Paint();
                engine::Vec3 c[4];
                s->paperLimits->GetWorldCorners(c);
                const engine::Vec3 w = c[0] + (c[2] - c[0]) * 0.3f;
                pointer = rt.app().Find<engine::Camera>()->WorldToScreenPoint(w);
            });
        d.Then("before", [&](DemoPlayer& p) { look(pointer)(p); });
        for (float steps : {2.0f, 20.0f, -40.0f}) {
            d.Wheel(
                 "the sheet",
                 [&]() -> std::optional<engine::Vec3> {
                     return rt.app().Find<engine::Camera>()->ScreenToWorldPoint(pointer);
                 },
                 steps)
                .WaitSeconds(0.1f)
                .Then("after", [&](DemoPlayer& p) { look(pointer)(p); });
        }
        d.Finish();
    }),
              0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0].scale, 1);
    EXPECT_NEAR(seen[1].scale, 1.44f, 1e-3f) << "two notches in";
    EXPECT_NEAR(seen[1].pixelUnderPointer.x, seen[0].pixelUnderPointer.x, 1.5f);
    EXPECT_NEAR(seen[1].pixelUnderPointer.y, seen[0].pixelUnderPointer.y, 1.5f);
    EXPECT_FLOAT_EQ(seen[2].scale, 5) << "no further than the largest zoom";
    EXPECT_FLOAT_EQ(seen[3].scale, 1) << "no further out than the whole sheet";
}

}  // namespace
