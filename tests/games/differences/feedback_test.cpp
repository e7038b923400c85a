// The miss mark's fade and the magnifier's cycle over its stops.
#include <vector>

#include "differences_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "games/differences/magnifier.h"

namespace {

using engine::Vec2;

TEST_F(DifferencesTest, AMissMarkFadesOutOverTwoSecondsAndGoes) {
    DifferencesGame* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // Red is 0 in every pixel, below the first slot's code of 100, so this click can only be a
    // miss wherever it lands.
    board->reference = BlankMap(4, 4);
    DifferencesPicture* a = PictureOf(*board, "Pictures/FrameA/PictureA");
    ASSERT_NE(a, nullptr);
    board->Click(*a, {}, {0.3f, 0.6f});
    engine::SceneObject* parent = a->object().parent();
    // The mark is taken as the last child beside the picture. It is kept in a handle, not a plain
    // pointer, because the last check asks whether the object is gone.
    engine::Handle<engine::SceneObject> mark(parent->child(parent->childCount() - 1));
    ASSERT_TRUE(mark);
    ASSERT_EQ(mark->name(), "MissMark");
    auto alpha = [&] { return mark->GetBehaviour<engine::UIImage>()->color().a; };
    EXPECT_FLOAT_EQ(alpha(), 1);
    StepSeconds(1);
    EXPECT_NEAR(alpha(), 0.5f, 0.02f);
    // 1.9 s in all, leaving about 1 - 1.9 / 2 = 0.05 of alpha. The 0.2 s after that pass the two
    // seconds, when the object itself must be gone and not merely invisible.
    StepSeconds(0.9f);
    ASSERT_TRUE(mark);
    EXPECT_GT(alpha(), 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(mark);
}

TEST_F(DifferencesTest, SeveralMissMarksFadeEachOnTheirOwnClock) {
    DifferencesGame* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    board->reference = BlankMap(4, 4);
    DifferencesPicture* b = PictureOf(*board, "Pictures/FrameB/PictureB");
    ASSERT_NE(b, nullptr);
    engine::Handle<engine::SceneObject> first(
        b->ShowClickFeedback({0.2f, 0.2f}, board->clickWrongTemplate, true));
    StepSeconds(1);
    engine::Handle<engine::SceneObject> second(
        b->ShowClickFeedback({0.8f, 0.8f}, board->clickWrongTemplate, true));
    // The first mark is now 2.1 s old and gone; the second is 1.1 s old, so 1 - 1.1 / 2 = 0.45 is
    // left.
    StepSeconds(1.1f);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->GetBehaviour<engine::UIImage>()->color().a, 0.45f, 0.03f);
}

class MagnifierTest : public DifferencesTest {
  protected:
    // The stops go in before the next frame is stepped. The group member follows the magnifier
    // made last, so after a second call the first one's alpha can no longer be read through it.
    Magnifier& Make(std::vector<Vec2> stops) {
        engine::SceneObject& o = controller->object().CreateChild("Magnifier");
        ui::RectOf(o);
        group = &o.AddBehaviour<engine::CanvasGroup>();
        group->alpha = 0;
        auto& m = o.AddBehaviour<Magnifier>();
        m.stops = std::move(stops);
        return m;
    }
    engine::CanvasGroup* group = nullptr;
};

TEST_F(MagnifierTest, VisitsTheStopsFromTheSecondOnWithFourAndAHalfSecondsEach) {
    Magnifier& m = Make({{10, 0}, {20, 0}, {30, 0}});
    const float start = runtime.clock().time();
    std::vector<float> xs, times;
    float lastX = m.object().localPosition().x;
    float peak = 0;
    while (runtime.clock().time() - start < 15) {
        Step();
        peak = std::max(peak, group->alpha);
        const float x = m.object().localPosition().x;
        if (x != lastX) {
            xs.push_back(x);
            times.push_back(runtime.clock().time() - start);
            lastX = x;
            // It jumps while hidden and only then fades in.
            EXPECT_LT(group->alpha, 0.05f);
        }
    }
    // Jumps come near 0.5, 5, 9.5 and 14 s; the next would be at 18.5, outside the 15 s watched.
    // After the last stop the cycle wraps to the first, 10, which it passed over at the start.
    EXPECT_EQ(xs, (std::vector<float>{20, 30, 10, 20}));
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 0.5f, 2.0f / 60);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 4.5f, 2.0f / 60) << i;
    EXPECT_FLOAT_EQ(peak, 1);
}

TEST_F(MagnifierTest, ShowsItsOnlyStopAndNeverMovesWithoutStops) {
    Magnifier& one = Make({{40, 5}});
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(one.object().localPosition().x, 40);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    Magnifier& none = Make({});
    StepSeconds(1.2f);
    EXPECT_TRUE(none.hidden);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MagnifyerController: no stops."));
}

}  // namespace
