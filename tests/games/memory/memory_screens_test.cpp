// The ways in and out of the board: the options screen's layout buttons and event, the end
// screen's heart rhythm, and the grids that fit each layout on screen.
#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_frame.h"
#include "games/memory/game_memory_end.h"
#include "games/memory/game_memory_options.h"
#include "games/memory/memory_grid_fit.h"
#include "games/memory/memory_rules.h"
#include "memory_fixture.h"

namespace {

using MemoryScreensTest = MemoryFixture;

// ASSERT_NE needs a function that returns nothing, and a failure leaves only this helper: the
// calling test goes on.
void Press(BasicScreen& screen, const std::string& path) {
    engine::SceneObject* o = screen.object().Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetBehaviour<engine::Button>()->onClick.Invoke();
}

TEST_F(MemoryScreensTest, ALayoutButtonHandsItsIndexToTheBoardItOpens) {
    // Buttons are numbered from 1 and layouts from 0, so Layout_2 must open layout 1 and Layout_4
    // layout 3. Two buttons show that the index is not a constant.
    for (int layout : {2, 4}) {
        BasicScreen* options = Show("MemoryOptions", {.pack = pack});
        Press(*options, "Layouts/Layout_" + std::to_string(layout) + "/Button");
        auto* board = dynamic_cast<GameMemory*>(controller->currentScreen());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->currentSetup, layout - 1);
        // The board's own setup for this index must match the shared list, or the button would
        // promise a different size than the one dealt.
        EXPECT_EQ(board->setups[static_cast<std::size_t>(layout - 1)],
                  memory::Setups()[static_cast<std::size_t>(layout - 1)]);
        // The slide gets time to finish before the board is destroyed, so the next pass starts
        // from a settled controller.
        Step(40);
        engine::Destroy(board->object());
        Step();
    }
}

TEST_F(MemoryScreensTest, TheOptionsEventSaysWhetherADecorationWasTouched) {
    for (bool touch : {false, true}) {
        // Without clearing, the second pass would also find the event of the first, and the
        // comparison with a one-entry list would fail.
        log.Clear();
        BasicScreen* options = Show("MemoryOptions", {.pack = pack});
        if (touch) Press(*options, "DecorationLeft");
        options->ChangeScreen(ScreenExit::Back);
        // As with the board, the event is expected once the slide is over, so it cannot be read
        // straight after ChangeScreen.
        Step(40);
        EXPECT_EQ(Events("game_memory_options"),
                  std::vector<std::string>{
                      "analytics: game_memory_options interacted_with_objects=\"" +
                      std::string(touch ? "true" : "false") + "\" current_pack=\"verao\""});
    }
}

// Frames after the end screen was made at which the heart sound played.
std::vector<int> HeartFrames(MemoryFixture& f, int frames) {
    std::vector<int> at;
    // Starting from the current total keeps sounds played before the call out of the result.
    int heard = f.Plays("ui_heart_explosion");
    for (int i = 1; i <= frames; ++i) {
        f.Step();
        const int now = f.Plays("ui_heart_explosion");
        // A frame is noted once when the total has changed. Numbering starts at 1, so an entry of
        // 30 means the sound came during the 30th step.
        if (now != heard) at.push_back(i);
        heard = now;
    }
    return at;
}

TEST_F(MemoryScreensTest, TheEndScreenPlaysTheHeartSoundOncePerBurst) {
    auto* end = dynamic_cast<GameMemoryEnd*>(Show("MemoryEnd", {.pack = pack}));
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->heartParticle);
    EXPECT_FLOAT_EQ(end->heartParticleDelay, 0.5f);
    // At 60 fps the delay is 30 frames and a burst lasts 90, which gives 30, 120, 210 and 300. The
    // 320 frames end before the next one at 390.
    EXPECT_FLOAT_EQ(end->heartParticle->mainDuration(), 1.5f);
    // 0.5 s, 2 s, 3.5 s and 5 s in.
    EXPECT_EQ(HeartFrames(*this, 320), (std::vector<int>{30, 120, 210, 300}));
}

TEST_F(MemoryScreensTest, AnEndScreenWithoutAHeartEffectStaysQuiet) {
    // This template has the end screen's behaviour but no heart effect, and it must be registered
    // before Show can find it by name.
    controller->screenTemplates.push_back(
        engine::MakeTemplate("BareEnd", [](engine::SceneObject& r) {
            ui::RectOf(r);
            r.AddBehaviour<GameMemoryEnd>().heartParticleDelay = 0.5f;
        }));
    auto* end = dynamic_cast<GameMemoryEnd*>(Show("BareEnd", {.pack = pack}));
    ASSERT_NE(end, nullptr);
    // With an effect the sound would come at frames 30 and 120, both well within these 200, so an
    // empty list is not just a matter of waiting too little.
    EXPECT_TRUE(HeartFrames(*this, 200).empty());
}

// A row of n cells with gaps of a tenth needs n + (n - 1) × 0.1 cells, so 3 by 2 takes 3.2 by 2.1.
// In 2000 by 1000 the width would allow 625 and the height 476, and the smaller one wins. For 6 by
// 4 the divisors are 6.5 and 4.3, and the width decides with about 328.
TEST(MemoryGridFit, CellsFillTheTighterSideWithEqualGaps) {
    struct Case {
        engine::Vec2 box;
        int columns, rows;
        float cell;
    } cases[] = {
        {{2000, 1000}, 3, 2, 1000 / 2.1f},  // rows decide
        {{1000, 2000}, 3, 2, 1000 / 3.2f},  // columns decide
        {{2131, 1828}, 6, 4, 2131 / 6.5f},
    };
    for (const Case& c : cases) {
        const auto fit = MemoryGridFit::FitCells(c.box, c.columns, c.rows, 0.1f);
        EXPECT_NEAR(fit.cell, c.cell, 1e-2f);
        EXPECT_NEAR(fit.gap.x, fit.cell * 0.1f, 1e-3f);
        EXPECT_NEAR(fit.gap.y, fit.cell * 0.1f, 1e-3f);
        // Cells and gaps together must fit the box on both sides, with a hundredth of a unit
        // allowed for rounding.
        EXPECT_LE(c.columns * fit.cell + (c.columns - 1) * fit.gap.x, c.box.x + 1e-2f);
        EXPECT_LE(c.rows * fit.cell + (c.rows - 1) * fit.gap.y, c.box.y + 1e-2f);
    }
    // A box without width gives a cell of 0, not a negative size or a division error.
    EXPECT_EQ(MemoryGridFit::FitCells({0, 100}, 3, 2, 0.1f).cell, 0);
}

// Small cards keep at least the least gap, so their shadows stay off their neighbours; large
// ones keep their share.
TEST(MemoryGridFit, SmallCellsKeepTheLeastGapAndLargeOnesTheirShare) {
    const struct {
        engine::Vec2 box;
        int columns, rows;
        float cell, across, down;
    } cases[] = {
        // 6 × 4 in 1300 × 900: a tenth would be under 20; 30 across leaves 1300 - 150 = 6 ×
        // 191.7, which 40 down leaves room for.
        {{1300, 900}, 6, 4, 1150 / 6.0f, 30, 40},
        // Large: a tenth of 476 beats both least gaps.
        {{2000, 1000}, 3, 2, 1000 / 2.1f, 1000 / 21.0f, 1000 / 21.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        // The last argument holds the least gaps, 30 across and 40 down. In the first case the
        // height would allow (900 - 3 × 40) / 4 = 195, so the width decides with 191.7.
        const auto fit = MemoryGridFit::FitCells(c.box, c.columns, c.rows, 0.1f, {30, 40});
        EXPECT_NEAR(fit.cell, c.cell, 1e-2f);
        EXPECT_NEAR(fit.gap.x, c.across, 1e-2f);
        EXPECT_NEAR(fit.gap.y, c.down, 1e-2f);
    }
}

// Turning swaps columns and rows. In 1000 by 2000, 6 by 4 gives cells of 154 and 4 by 6 gives 233,
// so it turns. In 1000 by 1050, 4 by 3 gives 233 and 3 by 4 gives 244, a gain of about 5 percent
// that is not enough. A square gives the same size both ways and keeps the design.
TEST(MemoryGridFit, AGridTurnsOnlyWhereThatGivesClearlyBiggerCards) {
    const struct {
        engine::Vec2 box;
        int columns, rows, laidOut;
    } cases[] = {
        {{2000, 1500}, 6, 4, 6},  // 4:3 landscape: as designed
        {{1000, 2000}, 6, 4, 4},  // upright: 4x6
        {{1000, 1000}, 6, 4, 6},  // square: the same either way
        {{1000, 2000}, 3, 2, 2},
        {{1000, 1050}, 4, 3, 4},  // a little taller than wide: turning gains too little
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.y);
        const auto fit = MemoryGridFit::FitTurning(c.box, {0, 0}, c.columns, c.rows, 0.1f);
        EXPECT_EQ(fit.columns, c.laidOut);
        EXPECT_GT(fit.cell, 0);
    }
}

TEST(MemoryGridFit, CornerRoomComesOffTheSidesInLandscapeAndTheEndsInPortrait) {
    // 3 × 2 cards need 3.2 × 2.1 cells; 200 units are kept clear for the corner buttons.
    const engine::Vec2 clear{200, 200};
    // Landscape: side bands leave 1600 × 1000 (cell 476), end bands 2000 × 600 (cell 286).
    EXPECT_NEAR(MemoryGridFit::FitClear({2000, 1000}, clear, 3, 2, 0.1f).cell, 1000 / 2.1f, 1e-2f);
    // Portrait: side bands leave 600 × 2000 (cell 188), end bands 1000 × 1600 (cell 313).
    EXPECT_NEAR(MemoryGridFit::FitClear({1000, 2000}, clear, 3, 2, 0.1f).cell, 1000 / 3.2f, 1e-2f);
    // Bands of 200 at both ends use up more than the 300 available, so the size is 0 and not
    // negative.
    EXPECT_EQ(MemoryGridFit::FitClear({300, 300}, clear, 3, 2, 0.1f).cell, 0);  // no room
}

TEST_F(MemoryScreensTest, EveryLayoutLaysItsCardsOutInEvenRowsInsideTheScreen) {
    for (int layout = 0; layout < 4; ++layout) {
        GameMemory& board = Board(layout);
        Step(2);
        // The layout is brought up to date here because the corners read below depend on it.
        engine::UpdateLayout(runtime);
        const engine::Vec2 setup = board.setups[static_cast<std::size_t>(layout)];
        const int columns = static_cast<int>(setup.x);
        auto cards = Cards(board);
        engine::Vec3 first[4];
        cards[0]->object().GetBehaviour<engine::RectTransform>()->GetWorldCorners(first);
        // Corner 0 is the lower left and corner 2 the upper right, so their difference gives the
        // size of the card.
        const float side = first[2].x - first[0].x;
        // The least side is about 123 units on a screen 2731 wide.
        EXPECT_GT(side, 2731 * 0.045f) << "big enough to tap";
        EXPECT_NEAR(first[2].y - first[0].y, side, 1e-2f) << "square";
        float gap = -1;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            engine::Vec3 c[4];
            cards[i]->object().GetBehaviour<engine::RectTransform>()->GetWorldCorners(c);
            // The screen is centred on the origin, 2731 by 2048, so its edges lie at ±1365.5 and
            // ±1024. Each card has to keep 60 units away from them.
            EXPECT_GE(c[0].x, -2731 / 2.0f + 60) << "layout " << layout;
            EXPECT_LE(c[2].x, 2731 / 2.0f - 60) << "layout " << layout;
            EXPECT_GE(c[0].y, -1024 + 60.0f) << "layout " << layout;
            EXPECT_LE(c[2].y, 1024 - 60.0f) << "layout " << layout;
            // The first card of a row has no neighbour on its left; in a 3 by 2 layout these are
            // cards 0 and 3.
            if (i % static_cast<std::size_t>(columns) == 0) continue;
            engine::Vec3 left[4];
            cards[i - 1]->object().GetBehaviour<engine::RectTransform>()->GetWorldCorners(left);
            // The first gap found becomes the measure for all later ones, in the other rows too.
            // The start value of -1 marks that none has been taken yet.
            if (gap < 0) gap = c[0].x - left[2].x;
            EXPECT_NEAR(c[0].x - left[2].x, gap, 1e-2f) << "even gaps, layout " << layout;
            EXPECT_NEAR(c[0].y, left[0].y, 1e-2f) << "one row, layout " << layout;
        }
        // This also fails if no gap was measured at all, since the start value is negative.
        EXPECT_GT(gap, 0);
        engine::Destroy(board.object());
        Step();
    }
}

}  // namespace
