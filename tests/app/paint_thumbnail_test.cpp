// The thumbnail is drawn off-screen from the painting itself: the same picture whatever the
// child's zoom and pan, and nothing on screen moves for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"
#include "engine/ui/rect_transform.h"
#include "games/paint/game_paint.h"
#include "games/paint/texture_painter.h"
#include "paint_steps.h"
#include "run_helpers.h"

namespace {

struct Seen {
    engine::Image atRest, zoomed;
    engine::Vec3 poseBefore, poseAfter, scaleBefore, scaleAfter;
};

// The mean difference per channel, 0 to 255.
double MeanDifference(const engine::Image& a, const engine::Image& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / double(a.rgba.size());
}

TEST(PaintThumbnail, TheSameWhateverTheZoomAndNothingOnScreenMoves) {
    TempDir data("pp-paint-thumb");
    AppRun app;
    app.dataDir = data.str();
    auto seen = std::make_shared<Seen>();
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        QueueOpenNatalAndFillThePaper(d, 0.4f);
        d.Tap("stamps", [] {
             return DemoPlayer::FindInScreen("Tools/StampButton");
         }).WaitSeconds(0.4f);
        d.TapAt("a stamp", [] { return PaintPixelToWorld({300.5f, 620.25f}); }).WaitSeconds(0.4f);
        d.Then("at rest", [seen](DemoPlayer&) {
            GamePaint* s = CurrentScreenAs<GamePaint>();
            seen->atRest = s->paintComponent->RenderSnapshot(256, 256);
            // Zoomed in and off to one side, as two fingers leave it.
            s->drawingArea->object().SetLocalScale({2.5f, 2.5f, 1});
            s->drawingArea->SetAnchoredPosition({-300, 200});
        });
        d.WaitSeconds(0.2f).Then("zoomed", [seen](DemoPlayer&) {
            GamePaint* s = CurrentScreenAs<GamePaint>();
            engine::SceneObject& area = s->drawingArea->object();
            seen->poseBefore = area.position();
            seen->scaleBefore = area.localScale();
            seen->zoomed = s->paintComponent->RenderSnapshot(256, 256);
            seen->poseAfter = area.position();
            seen->scaleAfter = area.localScale();
        });
        d.Finish();
    }),
              0);
    ASSERT_EQ(seen->atRest.width, 256);
    ASSERT_EQ(seen->zoomed.width, 256);
    EXPECT_NEAR(seen->scaleBefore.x, 2.5f, 1e-3f) << "the test did not zoom";
    EXPECT_LT(MeanDifference(seen->atRest, seen->zoomed), 1.0);
    EXPECT_EQ(seen->poseAfter, seen->poseBefore);
    EXPECT_EQ(seen->scaleAfter, seen->scaleBefore);
    // Not a blank page: the fill and the stamp are in it.
    engine::Image blank = seen->atRest;
    std::fill(blank.rgba.begin(), blank.rgba.end(), std::uint8_t(255));
    EXPECT_GT(MeanDifference(seen->atRest, blank), 5.0);
}

}  // namespace
