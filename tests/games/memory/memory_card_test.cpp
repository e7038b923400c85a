// One card's turn: the spin and swell over time, the taps it ignores, and what the second card
// of an attempt decides.
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/effects/particle_system.h"
#include "games/memory/memory_rules.h"
#include "memory_fixture.h"

namespace {

using MemoryCardTest = MemoryFixture;

// A tap as the card template wires it.
void Tap(MemoryCard* card) {
    card->object().GetBehaviour<engine::Button>()->onClick.Invoke();
}

// The swell sits on the rotation anchor, while the pop after a match scales the card's own object,
// so the two can be checked apart.
float AnchorScale(const MemoryCard* card) {
    return card->rotationAnchor->object().localScale().x;
}

// The scale climbs for 60°, holds until 120° and falls back by 180°, then repeats for the second
// half turn. At 30° it is 1 + 0.15 × 30/60 = 1.075, and at 359° 1 + 0.15 × 1/60 = 1.0025. At
// exactly 90° and 270° both sides count as visible, so the card does not vanish when it is edge
// on.
TEST(MemoryRules, SwellAndSidesByTurnAngle) {
    struct Case {
        float angle, scale;
        bool front, back;
    } cases[] = {
        {0, 1, false, true},       {30, 1.075f, false, true},   {60, 1.15f, false, true},
        {90, 1.15f, true, true},   {120, 1.15f, true, false},   {150, 1.075f, true, false},
        {180, 1, true, false},     {240, 1.15f, true, false},   {270, 1.15f, true, true},
        {300, 1.15f, false, true}, {359, 1.0025f, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(memory::TurnSwell(c.angle, 0.15f), c.scale, 1e-4f) << c.angle;
        EXPECT_EQ(memory::FrontVisible(c.angle), c.front) << c.angle;
        EXPECT_EQ(memory::BackVisible(c.angle), c.back) << c.angle;
    }
}

TEST_F(MemoryCardTest, ATapSpinsTheCardFaceUpInTwoThirdsOfASecondSwellingOnTheWay) {
    GameMemory& board = Board();
    MemoryCard* card = Cards(board).at(0);
    ASSERT_FALSE(card->front->activeSelf()) << "dealt face down";
    Tap(card);
    // The card counts as showing from the tap on, although its front becomes active only at 90°.
    EXPECT_TRUE(card->showing);
    EXPECT_TRUE(card->turning);
    // Frames after the tap at 270°/s: 4.5° a frame.
    struct Sample {
        int frame;
        float angle, scale;
        bool front, back;
    } samples[] = {
        {10, 45, 1.1125f, false, true},  {14, 63, 1.15f, false, true},
        {20, 90, 1.15f, true, true},     {26, 117, 1.15f, true, false},
        {30, 135, 1.1125f, true, false},
    };
    int at = 0;
    for (const Sample& s : samples) {
        // The samples hold frames counted from the tap, so each pass steps just the difference
        // from the last one. Frame 10 is 45°, where the scale is 1 + 0.15 × 45/60 = 1.1125.
        Step(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(card->turnAngle(), s.angle, 0.05f) << "frame " << s.frame;
        EXPECT_NEAR(AnchorScale(card), s.scale, 1e-3f) << "frame " << s.frame;
        EXPECT_EQ(card->front->activeSelf(), s.front) << "frame " << s.frame;
        EXPECT_EQ(card->back->activeSelf(), s.back) << "frame " << s.frame;
    }
    // 39 frames make 175.5° and the 40th makes exactly 180°, which ends the turn.
    Step(39 - at);
    EXPECT_TRUE(card->turning) << "still short of 180° after 39 frames";
    Step(1);
    EXPECT_FALSE(card->turning) << "up after 40 frames (2/3 s)";
    EXPECT_NEAR(card->turnAngle(), 180, 1e-3f);
    EXPECT_FLOAT_EQ(AnchorScale(card), 1);
    EXPECT_TRUE(card->front->activeSelf());
    EXPECT_FALSE(card->back->activeSelf());
    EXPECT_EQ(Plays("game_memory_flip"), 1);
}

TEST_F(MemoryCardTest, TapsAreIgnoredSilentlyWhileTurningOnFoundCardsAndWhenTwoAreTurned) {
    GameMemory& board = Board(1);
    Trio t = Pick(board);
    ASSERT_TRUE(t.twin && t.other);

    // The same card twice: one turn, one sound.
    Tap(t.a);
    // Five frames are 22.5°, so the second tap arrives in the middle of the turn.
    Step(5);
    Tap(t.a);
    EXPECT_TRUE(t.a->showing);
    EXPECT_EQ(Plays("game_memory_flip"), 1);
    // The repeated tap must not fill the second slot, or the card would be compared with itself.
    EXPECT_TRUE(board.firstTurned.Is(t.a));
    EXPECT_FALSE(board.secondTurned);

    // Once face up it stays ignored.
    Step(40);
    Tap(t.a);
    EXPECT_TRUE(t.a->showing);
    EXPECT_FALSE(t.a->turning);
    EXPECT_EQ(Plays("game_memory_flip"), 1);

    // With two cards turned a third does nothing, even while the second is still turning.
    Tap(t.other);
    MemoryCard* third = nullptr;
    // Any card outside the trio will do, since it has to be refused because two are turned and not
    // because of its own state.
    for (auto* c : Cards(board))
        if (c != t.a && c != t.other && c != t.twin) third = c;
    // The first card is up and the second is only 22.5° into its turn, yet both slots are taken.
    Step(5);
    EXPECT_FALSE(board.CanTurn(*third));
    Tap(third);
    EXPECT_FALSE(third->showing);
    EXPECT_FALSE(third->turning);
    EXPECT_EQ(Plays("game_memory_flip"), 2);

    // After the miss clears, the pair is found; its cards then ignore taps for good.
    Step(40 + 30 + 40);
    // Both slots have to be free again, otherwise the taps that follow would be ignored and no
    // pair could be found.
    ASSERT_FALSE(board.firstTurned);
    Tap(t.a);
    Step(40);
    Tap(t.twin);
    Step(60);
    ASSERT_TRUE(t.a->finished());
    // The total is noted here so that the check below depends only on the two taps in between.
    const int flips = Plays("game_memory_flip");
    Tap(t.a);
    Tap(t.twin);
    EXPECT_EQ(Plays("game_memory_flip"), flips);
    EXPECT_FALSE(board.CanTurn(*t.a));
    EXPECT_TRUE(t.a->showing);
}

TEST_F(MemoryCardTest, AMismatchCountsAtOnceAndTurnsBackHalfASecondAfterTheSecondCardIsUp) {
    GameMemory& board = Board(1);
    Trio t = Pick(board);
    Tap(t.a);
    // The first card has turned just 45° when the second is tapped. A new card may be turned
    // before the first one is up.
    Step(10);
    Tap(t.other);
    EXPECT_EQ(board.wrongPairCount, 1) << "counted at the second tap";
    EXPECT_EQ(board.rightPairCount, 0);
    EXPECT_TRUE(board.secondTurned.Is(t.other));
    Step(40);  // the second card is fully up at this frame
    ASSERT_FALSE(t.other->turning);
    // The half second is 30 frames, counted from the frame on which the second card came up. After
    // 29 nothing may have changed.
    Step(29);
    EXPECT_TRUE(t.a->showing && t.other->showing) << "still looking just before 0.5 s";
    EXPECT_TRUE(board.secondTurned);
    Step(1);
    EXPECT_FALSE(t.a->showing);
    EXPECT_FALSE(t.other->showing);
    EXPECT_TRUE(t.a->turning && t.other->turning);
    // Both slots are freed when the cards start to turn back, not when they are face down again.
    EXPECT_FALSE(board.firstTurned);
    EXPECT_FALSE(board.secondTurned);
    // Both spin on in the same direction and lie face down 2/3 s later.
    Step(40);
    EXPECT_FALSE(t.a->turning || t.other->turning);
    // The turn goes on from 180° to 360°, and the angle wraps to read 0.
    EXPECT_NEAR(t.a->turnAngle(), 0, 1e-3f);
    EXPECT_TRUE(t.a->back->activeSelf());
    EXPECT_FALSE(t.a->front->activeSelf());
    EXPECT_EQ(Plays("game_memory_accept"), 0);
}

TEST_F(MemoryCardTest, AMatchPopsBothCardsPlaysTheEffectsAndLeavesThemFaceUpAtEightTenths) {
    GameMemory& board = Board(1);
    Trio t = Pick(board);
    Tap(t.a);
    Step(10);
    Tap(t.twin);
    // Both cards are finished at the second tap, long before the second one is face up. The sound,
    // the effects and the pop wait for the 40th frame.
    EXPECT_TRUE(t.a->finished() && t.twin->finished());
    EXPECT_EQ(board.rightPairCount, 1);
    // Layout 1 has 12 cards, so one pair found leaves five of the six.
    EXPECT_EQ(board.pairsRemaining, 5);
    Step(39);
    EXPECT_FALSE(t.twin->scaling);
    EXPECT_EQ(Plays("game_memory_accept"), 0);
    Step(1);
    EXPECT_TRUE(t.a->scaling && t.twin->scaling);
    EXPECT_FALSE(board.firstTurned);
    EXPECT_FALSE(board.secondTurned);
    EXPECT_EQ(Plays("game_memory_accept"), 1);
    EXPECT_TRUE(board.matchParticle1->isPlaying());
    EXPECT_TRUE(board.matchParticle2->isPlaying());
    // The first effect is placed on the card tapped first and the second on its twin.
    EXPECT_NEAR(board.matchParticle1->object().position().x, t.a->object().position().x, 1e-2f);
    EXPECT_NEAR(board.matchParticle2->object().position().x, t.twin->object().position().x, 1e-2f);
    // The pop swells past full size before it settles.
    float largest = 0;
    // The scale is sampled on each frame because the peak lies somewhere between the start and the
    // rest size, and a single reading could miss it.
    for (int i = 0; i < 30; ++i) {
        Step();
        largest = std::max(largest, t.twin->object().localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    Step(30);
    // The progress is back at 0 once the pop is over, and both cards rest at 0.8 of their size,
    // still face up.
    EXPECT_FLOAT_EQ(t.twin->scaleProgression(), 0);
    EXPECT_NEAR(t.a->object().localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(t.twin->object().localScale().x, 0.8f, 1e-4f);
    EXPECT_TRUE(t.twin->showing);
    EXPECT_TRUE(t.twin->front->activeSelf());
}

}  // namespace
