/*
 * Drives a cycle that draws attention to four game mode buttons in turn, playing a clip on a
 * button and its shadow together. After six seconds the first button fires, and each next one
 * follows after the previous button's duration plus the interval. The tests watch the controller's
 * index and delay to see when it fires.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/effects/animator.h"
#include "packs/game_mode_animations_controller.h"
#include "packs_fixture.h"

namespace {

// Four buttons whose animators count their triggers through a one-key clip.
class AttentionCycleTest : public PacksFixture {
  protected:
    AttentionCycleTest() {
        engine::SceneObject& root = scene->CreateRoot("GameSelect");
        controller = &root.AddBehaviour<GameModeAnimationsController>();
        for (int i = 0; i < 4; ++i) {
            buttons.push_back(&Animated(root, "Button"));
            shadows.push_back(&Animated(root, "Shadow"));
            controller->gameModes.emplace_back(buttons.back());
            controller->shadows.emplace_back(shadows.back());
        }
        // Durations and interval are sums of powers of two, so the expected times are exact in
        // float.
        controller->durations = {0.5f, 1.0f, 1.5f, 2.0f};
        controller->interval = 0.25f;
    }
    engine::Animator& Animated(engine::SceneObject& root, const char* name) {
        auto& a = root.CreateChild(name).AddBehaviour<engine::Animator>();
        engine::AnimationClip clip;
        // The clip lasts ten seconds, so an animator that was triggered is still playing when the
        // test looks at it.
        clip.tracks.push_back(
            {engine::AnimatedProperty::Scale, engine::AnimationCurve::Linear(0, 1, 10, 2)});
        a.SetClip("Trigger", clip);
        return a;
    }
    // Steps the cycle by 1/64 s (exact in binary, so the sums carry no rounding) for `span`
    // seconds, noting when each button starts.
    static constexpr float kStep = 1.0f / 64;
    std::vector<std::pair<float, int>> Run(float span) {
        std::vector<std::pair<float, int>> fired;
        // Adding a half rounds to the nearest step count instead of cutting down.
        const int steps = static_cast<int>(span / kStep + 0.5f);
        for (int s = 1; s <= steps; ++s) {
            // Read before stepping, because firing moves the index on to the next button.
            const int index = controller->indexToplay();
            const float delay = controller->durationDelay;
            controller->Step(kStep);
            // Both values are compared, since either can stay the same by itself: the delay when
            // two durations are equal, the index when there is a single button.
            if (controller->durationDelay != delay || controller->indexToplay() != index)
                fired.emplace_back(s * kStep, index);
        }
        return fired;
    }

    GameModeAnimationsController* controller = nullptr;
    std::vector<engine::Animator*> buttons, shadows;
};

TEST_F(AttentionCycleTest, TriggersFollowDurationsPlusIntervalAndWrap) {
    // 6, then + d0 + i, + d1 + i, + d2 + i, + d3 + i back to the first button.
    const std::vector<std::pair<float, int>> expected = {{6.0f, 0},  {6.75f, 1}, {8.0f, 2},
                                                         {9.75f, 3}, {12.0f, 0}, {12.75f, 1}};
    // Thirteen seconds stops before the next trigger, due at 12.75 + 1.25 = 14.
    const auto fired = Run(13.0f);
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(fired[i].first, expected[i].first) << i;
        EXPECT_EQ(fired[i].second, expected[i].second) << i;
    }
}

TEST_F(AttentionCycleTest, NothingDuringTheFirstSixSecondsThenButtonAndShadowTogether) {
    // That is 383 steps, one short of six seconds. The controller keeps its time between calls, so
    // the single step below reaches 6 exactly.
    EXPECT_TRUE(Run(6 - kStep).empty());
    for (auto* a : buttons) EXPECT_FALSE(a->isPlaying());
    Run(kStep);
    EXPECT_TRUE(buttons[0]->isPlaying());
    EXPECT_TRUE(shadows[0]->isPlaying());
    EXPECT_FALSE(buttons[1]->isPlaying());
    EXPECT_FALSE(shadows[1]->isPlaying());
}

TEST_F(AttentionCycleTest, RunsOnTheFrameClockAndToleratesAnEmptyList) {
    // 361 frames are one more than six seconds at 60 a second, which leaves room for rounding in
    // the summed frame times.
    Step(6 * 60 + 1);
    EXPECT_EQ(controller->indexToplay(), 1);
    controller->gameModes.clear();
    // A hundred seconds is longer than any wait in the cycle, yet with no buttons the index must
    // stay where it was.
    controller->Step(100);
    EXPECT_EQ(controller->indexToplay(), 1);
}

}  // namespace
