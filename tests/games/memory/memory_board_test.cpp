// The board: the deal for each layout, the layout read from the options screen's choice, the
// countdown after the last pair and the analytics event.
#include <map>
#include <set>

#include "engine/core/random.h"
#include "games/memory/memory_rules.h"
#include "memory_fixture.h"

namespace {

using MemoryBoardTest = MemoryFixture;

// The count has to be even, so 3x3 deals 8 cards and 5x1 deals 4. The label rounds each side,
// while the count does not round up: 2.9 by 2 is labelled 3x2 yet deals 4 cards, not 6. A side of
// 0 deals nothing.
TEST(MemoryRules, CardCountsAndLabelsByLayout) {
    struct Case {
        engine::Vec2 setup;
        int cards;
        const char* label;
    } cases[] = {
        {{3, 2}, 6, "3x2"}, {{4, 3}, 12, "4x3"},   {{4, 4}, 16, "4x4"}, {{6, 4}, 24, "6x4"},
        {{3, 3}, 8, "3x3"}, {{2.9f, 2}, 4, "3x2"}, {{5, 1}, 4, "5x1"},  {{0, 4}, 0, "0x4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memory::DealtCardCount(c.setup), c.cards) << c.label;
        EXPECT_EQ(memory::SetupLabel(c.setup), c.label);
    }
}

TEST(MemoryRules, ThePoolDrawsDifferentPicturesEachTwiceAndEveryPictureGetsItsTurn) {
    // A fixed seed makes the sixty deals the same on each run, so the check on all twelve pictures
    // cannot fail by chance now and then.
    engine::Random random(11);
    std::set<int> seen;
    for (int deal = 0; deal < 60; ++deal) {
        const std::vector<int> pool = memory::DealPool(12, 3, random);
        // Three pairs make six entries. Together with three distinct pictures below, this leaves
        // two entries for each one.
        ASSERT_EQ(pool.size(), 6u);
        std::map<int, int> counts;
        for (int p : pool) ++counts[p];
        EXPECT_EQ(counts.size(), 3u);
        for (auto [picture, n] : counts) {
            EXPECT_EQ(n, 2) << "picture " << picture;
            EXPECT_TRUE(picture >= 0 && picture < 12);
            seen.insert(picture);
        }
    }
    // Sixty deals of three make 180 draws. With fair draws, a given picture would be missed by all
    // of them with a chance of 0.75 to the power of 60, about 3 in 100 million.
    EXPECT_EQ(seen.size(), 12u) << "the three come from all twelve, not the first three";
    // Asking for more pairs than pictures still uses each picture for one pair only.
    EXPECT_EQ(memory::DealPool(4, 9, random).size(), 8u);
}

TEST_F(MemoryBoardTest, EachLayoutDealsItsPairsFaceDownIntoItsOwnContainer) {
    struct Case {
        engine::Vec2 setup;
        int cards;
        const char* label;
    } cases[] = {
        {{3, 2}, 6, "3x2"},    {{4, 3}, 12, "4x3"}, {{3, 3}, 8, "3x3"},
        {{2.9f, 2}, 4, "3x2"}, {{6, 4}, 24, "6x4"},
    };
    // One board serves all the cases. Its slot 1 is overwritten with each setup, so every deal
    // must land in container 1, whatever its size.
    GameMemory& board = Board(1);
    engine::SceneObject& container = board.gridContainers[1]->object();
    for (const Case& c : cases) {
        // The setup has to be in place before Rebuild, which deals from it.
        board.setups[1] = c.setup;
        board.Rebuild();
        Step();  // the cards of the last deal go at the end of the frame
        auto cards = Cards(board);
        ASSERT_EQ(static_cast<int>(cards.size()), c.cards) << c.label;
        // The container is counted as well as the board's own list, so cards left over from the
        // previous deal would show up here.
        EXPECT_EQ(static_cast<int>(container.childCount()), c.cards) << c.label;
        EXPECT_EQ(board.pairsRemaining, c.cards / 2) << c.label;
        EXPECT_EQ(board.setupLabel(), c.label);
        std::map<int, int> counts;
        for (auto* card : cards) {
            ++counts[card->part];
            EXPECT_FALSE(card->showing);
            EXPECT_FALSE(card->front->activeSelf());
            EXPECT_EQ(card->object().parent(), &container);
            ASSERT_TRUE(card->sprite());
            EXPECT_NE(card->sprite(), packs->missingSprite);
            // Parts count from 0 and picture files from 1: part 0 shows game_memory_1.
            EXPECT_EQ(card->sprite()->name(), "game_memory_" + std::to_string(card->part + 1));
            EXPECT_EQ(card->partImage->sprite(), card->sprite());
            EXPECT_EQ(card->backImage->sprite()->name(), "game_memory_back");
        }
        // Half as many pictures as cards, each counted twice below, proves that the deal is made
        // of pairs: 8 cards for 3x3 give 4 pictures.
        EXPECT_EQ(static_cast<int>(counts.size()), c.cards / 2) << c.label;
        for (auto [picture, n] : counts) EXPECT_EQ(n, 2) << c.label << " picture " << picture;
    }
}

// Indexes 0 to 3 pick their own layout. Those outside that range, here 7 and -1, fall back to
// layout 0 with its 6 cards.
TEST_F(MemoryBoardTest, TheChoiceFromTheOptionsScreenPicksTheLayoutAndAnythingElsePicksTheFirst) {
    struct Case {
        int layout;
        int setup;
        int cards;
    } cases[] = {
        {0, 0, 6}, {1, 1, 12}, {2, 2, 16}, {3, 3, 24}, {7, 0, 6}, {-1, 0, 6},
    };
    for (const Case& c : cases) {
        GameMemory& board = Board(c.layout);
        EXPECT_EQ(board.currentSetup, c.setup) << c.layout;
        EXPECT_EQ(static_cast<int>(board.parts().size()), c.cards) << c.layout;
        EXPECT_EQ(board.wrongPairCount + board.rightPairCount, 0);
        // The board is removed before the next case opens its own. The Step is needed because
        // destroyed objects go at the end of the frame.
        engine::Destroy(board.object());
        Step();
    }
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "GameMemory: no layout 7, using layout 0."));
}

TEST_F(MemoryBoardTest, AMissingPictureShowsTheFallbackAndOnlyNoPictureAtAllIsWarnedAbout) {
    // Changed before Board is called, since that is where the pack is handed to the screen.
    pack = PackId("no_such_pack");
    GameMemory& board = Board(0);
    for (auto* card : Cards(board)) EXPECT_EQ(card->sprite(), packs->missingSprite);
    // The cards say nothing while the fallback stands in; the pack names the missing file.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Missing part"));
    // The text stops before the picture's number because the deal decides which pictures are asked
    // for.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "no picture 'packs/no_such_pack/game_memory_"));

    // With the fallback gone too, a new deal leaves the cards without a sprite, and now each card
    // has to report its own part.
    packs->missingSprite = nullptr;
    board.Rebuild();
    for (auto* card : Cards(board)) {
        EXPECT_FALSE(card->sprite());
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, "Missing part: " + std::to_string(card->part)));
    }
}

// Finds every pair of a board, the last one turned at the end.
void FindAllPairs(MemoryFixture& f, GameMemory& board) {
    // The list is taken once and stays valid, because found cards remain on the board.
    auto cards = f.Cards(board);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // A pair is finished at its second tap, so the later card of a pair found earlier is
        // skipped here.
        if (cards[i]->finished()) continue;
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[j]->part == cards[i]->part) {
                cards[i]->Tap();
                // A turn takes 40 frames. Waiting 45 brings the first card fully up before its
                // twin is tapped.
                f.Step(45);
                cards[j]->Tap();
                // After the last pair no frame is stepped, so a caller can count the frames from
                // the very tap that ended the game.
                if (board.pairsRemaining > 0) f.Step(45);
                break;
            }
    }
}

TEST_F(MemoryBoardTest, TheLastPairStartsTheTwoSecondCountdownToTheEndScreenAtItsSecondTap) {
    // Layout 0 has 6 cards, so three pairs finish the board.
    GameMemory& board = Board(0);
    FindAllPairs(*this, board);
    ASSERT_EQ(board.pairsRemaining, 0);
    EXPECT_EQ(board.rightPairCount, 3);
    EXPECT_TRUE(board.IsCallPending("CallEndScreen")) << "at once, before the cards are up";
    // 119 frames are one short of two seconds at 60 fps. The board must still be the current
    // screen and the victory sound unheard until the 120th.
    Step(119);
    EXPECT_EQ(controller->currentScreen(), &board);
    EXPECT_EQ(Plays("ui_victory"), 0);
    Step(1);
    ASSERT_NE(controller->currentScreen(), nullptr);
    EXPECT_EQ(controller->currentScreen()->object().name(), "MemoryEnd");
    EXPECT_EQ(Plays("ui_victory"), 1);
}

TEST_F(MemoryBoardTest, TheEventCarriesTheLayoutLabelInItsParameterNames) {
    GameMemory& board = Board(1);
    // Opening the board already logs one event, without parameters. The one with the results comes
    // when the board goes.
    EXPECT_EQ(Events("game_memory"), std::vector<std::string>{"analytics: game_memory"});
    Trio t = Pick(board);
    t.a->Tap();
    Step(45);
    t.other->Tap();  // a miss
    // This covers the second card turning up, the half second both stay visible and the turn back,
    // so both cards can be tapped again.
    Step(45 + 30 + 45);
    t.a->Tap();
    Step(45);
    t.twin->Tap();  // a pair
    Step(45);
    board.ChangeScreen(ScreenExit::Back);
    Step(40);  // the slide ends and the board goes
    // Layout 1 is 4x3, and that label becomes part of two parameter names. One pair found and one
    // miss give the two values of 1.
    EXPECT_EQ(Events("game_memory").back(),
              "analytics: game_memory current_pack=\"verao\" board_setup=\"4x3\" "
              "board_completion_4x3=\"1\" board_misses_count_4x3=\"1\"");
}

TEST_F(MemoryBoardTest, ABoardThatWasNeverInitialisedLogsNothing) {
    // The template is instantiated directly instead of through Show, so the board gets no pack or
    // layout. Its removal must then not log a result.
    engine::SceneObject& o = MemoryTemplate()->Instantiate(&controller->object());
    engine::Destroy(o);
    Step(2);
    EXPECT_TRUE(Events("game_memory").empty());
}

}  // namespace
