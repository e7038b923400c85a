// The options screen hands the chosen picture on and keeps each pack's piece count; the end
// screen keeps its heart rhythm.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "engine/ui/ui_image.h"
#include "games/fixed_count.h"
#include "games/puzzle/game_puzzle_end.h"
#include "games/puzzle/game_puzzle_options.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "puzzle_fixture.h"

namespace {

// Gives null both when the path finds nothing and when the object there has no Button. Tests that
// call onClick on the result without a check count on the path existing.
engine::Button* ButtonAt(BasicScreen& screen, const std::string& path) {
    engine::SceneObject* o = screen.object().Find(path);
    return o ? o->GetBehaviour<engine::Button>() : nullptr;
}

TEST_F(PuzzleTest, EachPictureButtonOpensThePuzzleOnItsPicture) {
    for (int n = 1; n <= 4; ++n) {
        auto* options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
        ASSERT_NE(options, nullptr);
        engine::Button* button =
            ButtonAt(*options, "Pictures/Choice_" + std::to_string(n) + "/Picture");
        ASSERT_NE(button, nullptr) << n;
        button->onClick.Invoke();
        // The click only starts the way to the next screen; currentScreen() is read after 0.7 s of
        // frames, when the puzzle has taken over. The other tests step the same time after each
        // change of screen.
        StepSeconds(0.7f);
        auto* board = dynamic_cast<GamePuzzle*>(controller->currentScreen());
        ASSERT_NE(board, nullptr) << n;
        EXPECT_EQ(board->selectedImage(), n);
        // Back to a stand-in home for the next round.
        board->screenChangePresets = {
            {ScreenExit::Back, {"Home", ScreenController::Direction::right}}};
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

// Which of the options screen's size cells shows its ring; "" for none, "many" for several.
std::string Marked(BasicScreen& options) {
    std::string marked;
    for (int n : {4, 6, 12, 20}) {
        engine::SceneObject* ring =
            options.object().Find("Sizes/Pieces_" + std::to_string(n) + "/Chosen");
        // A missing ring is passed over like a hidden one, so a lost ring shows up as "" in the
        // caller's comparison. activeSelf reads the ring's own flag, whatever the state of its
        // parents.
        if (!ring || !ring->activeSelf()) continue;
        // With rings on 4 and 12, marked goes from "4" to "many", which equals no count's text, so
        // a ring left on the previous cell fails the comparison.
        marked = marked.empty() ? std::to_string(n) : "many";
    }
    return marked;
}

TEST_F(PuzzleTest, ThePieceCountChosenIsMarkedKeptPerPackAndCutsThePuzzle) {
    auto* options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Marked(*options), "12") << "twelve until a child chooses";
    // Twelve comes last on purpose: it is also the default, so after six it passes only if the
    // choice was really made and kept. Each case differs from the one before it, so every click
    // has to move the ring.
    const struct {
        int pieces;
        puzzle::Grid grid;
    } cases[] = {{20, {5, 4}}, {4, {2, 2}}, {6, {3, 2}}, {12, {4, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        const std::string cell = "Sizes/Pieces_" + std::to_string(c.pieces);
        engine::Button* size = ButtonAt(*options, cell + "/Button");
        ASSERT_NE(size, nullptr);
        // Either of the two click sounds may play, so their counts are summed: one click must add
        // exactly one to the sum.
        const int clicks = Plays("ui_click_1") + Plays("ui_click_2");
        size->onClick.Invoke();
        EXPECT_EQ(Plays("ui_click_1") + Plays("ui_click_2"), clicks + 1);
        EXPECT_EQ(Marked(*options), std::to_string(c.pieces));
        EXPECT_GT(options->object().Find(cell)->localScale().x, 1) << "the chosen one stands out";
        // The store holds the number of pieces itself, under a key ending in the pack's name, so
        // choosing twenty pieces here stores 20.
        EXPECT_EQ(store->GetInt("puzzle_pieces_natal"), c.pieces);
        ButtonAt(*options, "Pictures/Choice_2/Picture")->onClick.Invoke();
        StepSeconds(0.7f);
        auto* board = dynamic_cast<GamePuzzle*>(controller->currentScreen());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->grid(), c.grid);
        EXPECT_EQ(board->pieces.size(), size_t(c.pieces));
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
        // Back from the board must lead to an options screen; the pointer is taken anew from the
        // controller, because the one held before belongs to a screen that has since been left.
        options = dynamic_cast<GamePuzzleOptions*>(controller->currentScreen());
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(Marked(*options), std::to_string(c.pieces)) << "shown again on the way back";
    }
    // Each pack keeps its own choice.
    RememberPieceCount(runtime, "natal", puzzle::PieceCount::Six);
    RememberPieceCount(runtime, "verao", puzzle::PieceCount::Twenty);
    EXPECT_EQ(RememberedPieceCount(runtime, "natal"), puzzle::PieceCount::Six);
    EXPECT_EQ(RememberedPieceCount(runtime, "verao"), puzzle::PieceCount::Twenty);
    // Nothing was stored for this pack, so it gets the default twelve, unaffected by the six and
    // twenty of the other two.
    EXPECT_EQ(RememberedPieceCount(runtime, "flores"), puzzle::PieceCount::Twelve);
}

TEST_F(PuzzleTest, AStoredPieceCountTheGameDoesNotOfferCutsTwelveAndSaysSo) {
    for (int stored : {7, 0, -20, 2000}) {
        store->SetInt("puzzle_pieces_natal", stored);
        // Warnings add up over the rounds, so each round takes its own starting count and expects
        // exactly one more. A stored 0 warns too: it is a stray number, not the same as no choice.
        const int warnings = log.Count(engine::LogLevel::Warning);
        EXPECT_EQ(RememberedPieceCount(runtime, "natal"), puzzle::PieceCount::Twelve) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 1) << stored;
    }
    // The last stray number, 2000, is still stored here. The board opens without the options
    // screen, so the fallback to twelve has to work on this way in as well.
    GamePuzzle* board = Open<GamePuzzle>("Puzzle", {.pack = pack});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->pieces.size(), 12u);
}

// A grown-up's fixed count: the options screen shows no choice, its pictures take the room and
// every pack's puzzle is cut so, whatever the child chose before; back to the child, all returns.
TEST_F(PuzzleTest, AFixedPieceCountHidesTheChoiceAndCutsEveryPuzzle) {
    // Twenty differs from both the default twelve and the fixed four used below, so each later
    // count shows which of the three was used.
    RememberPieceCount(runtime, "natal", puzzle::PieceCount::Twenty);
    auto* options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    // The pictures' grid as drawn: its rectangle at its scale.
    auto drawnHeight = [](GamePuzzleOptions& screen) {
        engine::SceneObject& grid = *screen.object().Find("Pictures");
        // Height times scale catches growth made either way: a rectangle 600 high at scale 1.2
        // counts as 720.
        return ui::RectOf(grid).rect().height * grid.localScale().y;
    };
    // Both heights are measured 0.1 s after their screen opened, so the layout has had the same
    // number of frames each time.
    StepSeconds(0.1f);
    const float roomWith = drawnHeight(*options);
    options->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);

    FixPieceCount(runtime, puzzle::PieceCount::Four);
    EXPECT_EQ(store->GetInt(kFixedPiecesKey), 4);
    options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->object().Find("Sizes")->activeInHierarchy());
    StepSeconds(0.1f);
    EXPECT_GT(drawnHeight(*options), roomWith);
    ButtonAt(*options, "Pictures/Choice_1/Picture")->onClick.Invoke();
    StepSeconds(0.7f);
    auto* board = dynamic_cast<GamePuzzle*>(controller->currentScreen());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->pieces.size(), 4u);
    EXPECT_EQ(RememberedPieceCount(runtime, "natal"), puzzle::PieceCount::Twenty)
        << "the child's own choice waits";
    board->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);

    // A stray stored number leaves the choice to the child, and says so.
    store->SetInt(kFixedPiecesKey, 9);
    // Counted after the stray 9 is stored and just before the single read, so the one extra
    // warning belongs to FixedPieceCount.
    const int warnings = log.Count(engine::LogLevel::Warning);
    EXPECT_EQ(FixedPieceCount(runtime), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 1);
    FixPieceCount(runtime, std::nullopt);
    // With no fixed count, PlayedPieceCount falls back to the pack's remembered twenty, which
    // neither the fixed four nor the stray 9 has changed.
    EXPECT_EQ(PlayedPieceCount(runtime, "natal"), puzzle::PieceCount::Twenty);
    options = dynamic_cast<GamePuzzleOptions*>(controller->currentScreen());
    ASSERT_NE(options, nullptr);
    // The current options screen was reached while four was still fixed. It is left and a new one
    // opened, so the check on Sizes sees a screen built after the choice was given back.
    options->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);
    options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->object().Find("Sizes")->activeInHierarchy());
}

TEST_F(PuzzleTest, OptionsReportWhetherADecorationWasTouched) {
    const struct {
        bool touch;
        const char* expected;
    } cases[] = {{false, "false"}, {true, "true"}};
    for (const auto& c : cases) {
        auto* options = Open<GamePuzzleOptions>("PuzzleOptions", {.pack = pack});
        ASSERT_NE(options, nullptr);
        if (c.touch) ButtonAt(*options, "DecorationStar")->onClick.Invoke();
        options->screenChangePresets = {
            {ScreenExit::Back, {"Home", ScreenController::Direction::right}}};
        options->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
        const std::vector<std::string> events = Events("game_puzzle_options");
        ASSERT_FALSE(events.empty());
        // The first round's event is still in the log during the second, so only the newest is
        // compared. It is matched as a whole string, so the order of its fields counts too.
        EXPECT_EQ(events.back(),
                  std::string("analytics: game_puzzle_options interacted_with_objects=\"") +
                      c.expected + "\" current_pack=\"natal\"");
    }
}

TEST_F(PuzzleTest, EndScreenShowsTheSolvedPictureAndHasItsWaysOut) {
    auto* end = Open<GamePuzzleEnd>("PuzzleEnd", {.pack = pack, .picture = PictureNumber(4)});
    ASSERT_NE(end, nullptr);
    Step();
    engine::SceneObject* solved = end->object().Find("Solved/Picture");
    ASSERT_NE(solved, nullptr);
    auto* picture = solved->GetBehaviour<engine::UIImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite(), ui::Sprite("packs/natal/game_puzzle_4"));
    ASSERT_NE(ButtonAt(*end, "ReplayButton"), nullptr);
    ButtonAt(*end, "ReplayButton")->onClick.Invoke();
    StepSeconds(0.7f);
    EXPECT_EQ(ScreenName(), "Puzzle");
}

// A bare end screen with a heart effect of the given main duration (none when negative).
GamePuzzleEnd& MakeEnd(ScreenController& controller, float delay, float effect) {
    engine::SceneObject& o = controller.object().CreateChild("End");
    ui::RectOf(o);
    if (effect >= 0) {
        auto& hearts = o.CreateChild("Hearts").AddBehaviour<engine::ParticleSystem>();
        hearts.settings().duration = effect;
        hearts.settings().playOnAwake = false;
        // The effect and delay are filled in before the function returns, and Init is left to the
        // caller, so Init finds both in place.
        auto& end = o.AddBehaviour<GamePuzzleEnd>();
        end.heartParticle = &hearts;
        end.heartParticleDelay = delay;
        return end;
    }
    auto& end = o.AddBehaviour<GamePuzzleEnd>();
    end.heartParticleDelay = delay;
    return end;
}

TEST_F(PuzzleTest, HeartSoundRepeatsOncePerHeartCycleAfterTheDelay) {
    // With a delay of 1 s and a cycle of 2 s the sound falls at 1, 3 and 5 s; the next, at 7 s,
    // lies beyond the 5.5 s watched.
    const struct {
        float effect;
        std::vector<float> at;
    } cases[] = {{2, {1, 3, 5}}, {0, {1}}, {-1, {}}};  // no cycle: once; no effect: never
    for (const auto& c : cases) {
        const int before = Plays("ui_heart_explosion");
        GamePuzzleEnd& end = MakeEnd(*controller, 1, c.effect);
        const float created = runtime.clock().time();
        end.Init(controller.get());
        std::vector<float> plays;
        int seen = before;
        while (runtime.clock().time() - created < 5.5f) {
            Step();
            if (Plays("ui_heart_explosion") > seen) {
                seen = Plays("ui_heart_explosion");
                plays.push_back(runtime.clock().time() - created);
            }
        }
        // This has to stop the test on a mismatch: the loop below indexes c.at by the plays heard,
        // and one play too many would read past its end.
        ASSERT_EQ(plays.size(), c.at.size()) << c.effect;
        // A play is noted at the end of the frame in which the count rose, so the times may be off
        // by 1.5 / 60 = 0.025 s, a frame and a half at 60 a second.
        for (std::size_t i = 0; i < plays.size(); ++i)
            EXPECT_NEAR(plays[i], c.at[i], 1.5f / 60) << i;
        // The screen must be gone before the next case, or hearts still cycling would add their
        // sounds to that case's count.
        engine::Destroy(end.object());
        Step();
    }
}

}  // namespace
