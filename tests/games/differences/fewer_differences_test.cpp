// Asking for fewer differences: the choice kept per pack, the ones left out drawn out of
// picture B, the markers and the end after as many finds as asked.
#include <algorithm>
#include <string>
#include <vector>

#include "differences_fixture.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "games/differences/difference_count.h"
#include "games/differences/differences_options.h"
#include "games/differences/left_out_differences.h"
#include "games/differences/reference_map.h"
#include "games/fixed_count.h"

namespace {

using differences::SlotsLeftOut;

TEST(SlotsLeftOut, KeepsTheFirstCodedSlotsAskedFor) {
    const std::vector<bool> all(7, true);
    // Slots 0, 2, 3, 5 and 6 have a code. Asked for three, 0, 2 and 3 stay, so the result marks 1
    // and 4 for having no code and 5 and 6 for being beyond the count.
    const std::vector<bool> gaps = {true, false, true, true, false, true, true};
    const struct {
        const std::vector<bool>& coded;
        int asked;
        std::vector<bool> leftOut;
    } cases[] = {
        {all, 7, {false, false, false, false, false, false, false}},
        {all, 3, {false, false, false, true, true, true, true}},
        {all, 5, {false, false, false, false, false, true, true}},
        // Slots without a code are never kept, and do not use up the count.
        {gaps, 3, {false, true, false, false, true, true, true}},
        {gaps, 7, {false, true, false, false, true, false, false}},
        {all, 0, {true, true, true, true, true, true, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotsLeftOut(c.coded, c.asked), c.leftOut) << c.asked;
}

engine::Image Filled(int w, int h, engine::Rgba colour) {
    engine::Image image = engine::MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) engine::SetPixel(image, x, y, colour);
    return image;
}

TEST(WithSlotsLeftOut, CopiesPictureAOverTheLeftOutAreasOfAMapOfAnotherSize) {
    // A 4 × 2 map over 8 × 4 pictures: map column 0 is slot 0, column 2 slot 1, the rest none.
    auto map = BlankMap(4, 2);
    // Codes run twenty to a slot from 100, so 125 falls in slot 1 (120 to 139) without being its
    // first code.
    for (int y = 0; y < 2; ++y) {
        map->SetPixel(0, y, {100, 0, 0, 255});
        map->SetPixel(2, y, {125, 0, 0, 255});
    }
    // The two pictures differ in every colour channel, so each output pixel tells which one it
    // came from.
    const engine::Image a = Filled(8, 4, {10, 20, 30, 255});
    const engine::Image b = Filled(8, 4, {200, 100, 50, 255});
    // Only slot 1 is left out. Slot 0 is coded too but must keep picture B's pixels, as must the
    // columns without a code.
    const engine::Image out = differences::WithSlotsLeftOut(a, b, *map, {false, true});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool leftOut = x / 2 == 2;  // picture columns 4 and 5 lie under map column 2
            EXPECT_EQ(engine::GetPixel(out, x, y), engine::GetPixel(leftOut ? a : b, x, y))
                << x << "," << y;
        }
    // Pictures that do not match in size are left as they are.
    EXPECT_EQ(
        differences::WithSlotsLeftOut(Filled(4, 4, {1, 1, 1, 255}), b, *map, {true, true}).rgba,
        b.rgba);
}

class FewerDifferencesTest : public DifferencesTest {
  protected:
    // Each pixel of picture B against picture A, split by whether the map marks it left out.
    struct Comparison {
        long leftOutPixels = 0, leftOutDiffering = 0, keptDiffering = 0;
    };
    // Works on the sprites the board is showing, so it judges what the player sees. Both pictures
    // must have the same size, since one pair of coordinates reads them both.
    Comparison Compare(DifferencesGame& board) {
        const engine::Image a = differences::SpritePixels(*board.versionA->sprite());
        const engine::Image b = differences::SpritePixels(*board.versionB->sprite());
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        const engine::Texture& map = *board.reference;
        Comparison out;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                // The map may have another size than the pictures, so the position is scaled to
                // it. Multiplying comes before the integer division: column 5 of 8 over a map 4
                // wide gives 5 * 4 / 8 = 2, while 5 / 8 first would give 0 for every column.
                const int code =
                    map.GetPixel(x * map.width() / b.width, y * map.height() / b.height).r;
                const std::optional<int> slot = differences::SlotOfCode(code);
                const bool differs = engine::GetPixel(a, x, y) != engine::GetPixel(b, x, y);
                // Takes the slots kept to be 0 up to toFind - 1, which holds only for a map whose
                // coded slots have no gaps. With slots 0, 2 and 3 coded and three asked for, slot
                // 3 would be kept yet counted here as left out.
                const bool leftOut = slot && *slot >= board.toFind;
                out.leftOutPixels += leftOut;
                out.leftOutDiffering += leftOut && differs;
                out.keptDiffering += !leftOut && differs;
            }
        return out;
    }
    int ShownMarkers(DifferencesGame& board) {
        return int(std::count_if(board.progressMarkers.begin(), board.progressMarkers.end(),
                                 [](auto& m) { return m && m->object().activeSelf(); }));
    }
};

TEST_F(FewerDifferencesTest, TheRightPictureEqualsTheLeftOverTheDifferencesLeftOut) {
    for (int asked : {3, 5, 7}) {
        SCOPED_TRACE(asked);
        // The count is stored before the board opens, because toFind is checked straight after
        // opening. The optional is dereferenced unchecked, so the loop may hold only counts that
        // convert.
        RememberDifferenceCount(runtime, "natal", *DifferenceCountOf(asked));
        DifferencesGame* board = OpenBoard(1);
        ASSERT_TRUE(board && board->reference);
        EXPECT_EQ(board->toFind, asked);
        EXPECT_EQ(ShownMarkers(*board), asked);
        const Comparison c = Compare(*board);
        EXPECT_EQ(c.leftOutDiffering, 0) << "a left-out difference still shows";
        EXPECT_GT(c.keptDiffering, 0) << "the differences asked for are still there";
        // Guards the zero checked above: with 3 or 5 asked for, some pixels must really be marked
        // as left out, or that check would pass with nothing compared. With 7, no slot lies beyond
        // the count.
        EXPECT_EQ(c.leftOutPixels > 0, asked < 7);
        // The pack's own picture B is untouched for the next game.
        EXPECT_EQ(asked == 7,
                  board->versionB->sprite() == sprites.Load("packs/natal/game_errors_2_b"));
        board->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

TEST_F(FewerDifferencesTest, TheGameEndsAfterAsManyFindsAsAskedAndLeftOutOnesAreMisses) {
    for (int asked : {3, 5}) {
        SCOPED_TRACE(asked);
        // Plays counts lines in the log, so without clearing it the second pass would find two
        // reject sounds instead of one.
        log.Clear();
        RememberDifferenceCount(runtime, "natal", *DifferenceCountOf(asked));
        DifferencesGame* board = OpenBoard();
        ASSERT_TRUE(board && board->reference);
        DifferencesPicture* b = PictureOf(*board, "Pictures/FrameB/PictureB");
        ASSERT_NE(b, nullptr);
        const auto at = [&](int slot) {
            const int code = differences::kFirstCode + differences::kCodesPerSlot * slot;
            // The search gives pixel / width, but reading the map multiplies by width - 1 and
            // truncates. In a map 10 wide, pixel 7 comes back as 0.7, which would read 0.7 * 9 =
            // 6.3, pixel 6; (7 + 0.5) / 9 reads 7.5, pixel 7.
            engine::Vec2 f = differences::FindCenterOfColor(board->reference.get(), code);
            // The middle of the centre pixel, as CheckReference reads it.
            f.x = (f.x * float(board->reference->width()) + 0.5f) /
                  float(board->reference->width() - 1);
            f.y = (f.y * float(board->reference->height()) + 0.5f) /
                  float(board->reference->height() - 1);
            return f;
        };
        board->Click(*b, {}, at(6));  // left out: nothing to find there now
        EXPECT_EQ(board->found, 0);
        EXPECT_EQ(Plays("game_errors_reject"), 1);
        // foundAll is checked before every click, the last one included, so an end that comes one
        // find early fails here.
        for (int slot = 0; slot < asked; ++slot) {
            EXPECT_FALSE(board->foundAll());
            board->Click(*b, {}, at(slot));
        }
        EXPECT_EQ(board->found, asked);
        EXPECT_TRUE(board->foundAll());
        StepSeconds(0.6f);
        ASSERT_NE(controller->currentScreen(), nullptr);
        EXPECT_EQ(controller->currentScreen()->object().name(), "DifferencesEnd");
        controller->currentScreen()->ChangeScreen(ScreenExit::Back);
        StepSeconds(0.7f);
    }
}

// Which of the options screen's count cells shows its ring; "" for none, "many" for several.
std::string Marked(BasicScreen& options) {
    std::string marked;
    for (int n : {3, 5, 7}) {
        engine::SceneObject* ring =
            options.object().Find("Counts/Differences_" + std::to_string(n) + "/Chosen");
        // A missing ring is skipped just like a hidden one, so a cell that was never built reads
        // as not chosen.
        if (!ring || !ring->activeSelf()) continue;
        marked = marked.empty() ? std::to_string(n) : "many";
    }
    return marked;
}

TEST_F(FewerDifferencesTest, TheCountChosenIsMarkedAndKeptPerPack) {
    auto* options = Open<DifferencesOptions>("DifferencesOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Marked(*options), "7") << "seven until someone chooses";
    // Three comes round again at the end, which tries going back to an earlier choice and leaves a
    // stored value that differs from the default of seven.
    for (int n : {3, 5, 7, 3}) {
        SCOPED_TRACE(n);
        const std::string cell = "Counts/Differences_" + std::to_string(n);
        engine::SceneObject* button = options->object().Find(cell + "/Button");
        ASSERT_NE(button, nullptr);
        button->GetBehaviour<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(Marked(*options), std::to_string(n));
        EXPECT_GT(options->object().Find(cell)->localScale().x, 1) << "the chosen one stands out";
        EXPECT_EQ(store->GetInt("differences_count_natal"), n);
    }
    EXPECT_EQ(RememberedDifferenceCount(runtime, "natal"), DifferenceCount::Three);
    // Nothing was stored for this pack, so it still gives seven although the other now holds
    // three.
    EXPECT_EQ(RememberedDifferenceCount(runtime, "verao"), DifferenceCount::Seven);
    // None of these is a count on offer: one lies between two choices, the others are zero,
    // negative and far too large. Each read falls back to seven and adds exactly one warning,
    // measured against the tally taken just before because the log keeps growing.
    for (int stored : {4, 0, -3, 700}) {
        store->SetInt("differences_count_natal", stored);
        const int warnings = log.Count(engine::LogLevel::Warning);
        EXPECT_EQ(RememberedDifferenceCount(runtime, "natal"), DifferenceCount::Seven) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 1) << stored;
    }
}

// A grown-up's fixed count: no choice on the options screen, and every picture asks for it.
TEST_F(FewerDifferencesTest, AFixedCountHidesTheChoiceAndEveryPictureAsksForIt) {
    // The pack's own choice is set to seven first, so a board asking for three can only have it
    // from the fixed count.
    RememberDifferenceCount(runtime, "natal", DifferenceCount::Seven);
    FixDifferenceCount(runtime, DifferenceCount::Three);
    EXPECT_EQ(store->GetInt(kFixedDifferencesKey), 3);
    auto* options = Open<DifferencesOptions>("DifferencesOptions", {.pack = pack});
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->object().Find("Counts")->activeInHierarchy());
    options->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);
    DifferencesGame* board = OpenBoard(1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->toFind, 3);
    board->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);
    // Passing no count lifts the fixed one. Seven coming back shows that fixing a count had not
    // overwritten the pack's own choice.
    FixDifferenceCount(runtime, std::nullopt);
    EXPECT_EQ(PlayedDifferenceCount(runtime, "natal"), DifferenceCount::Seven);
}

}  // namespace
