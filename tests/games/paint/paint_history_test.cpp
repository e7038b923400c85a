// Undo's history: the changed runs of a page, put back exactly; at most twenty steps and a byte
// budget, oldest forgotten first; nothing happens beyond the history.
#include "games/paint/paint_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using paint::PaintHistory;
using paint::PixelPatch;

// Four bytes per pixel, all set to v, so alpha has the same value as the colours.
std::vector<std::uint8_t> Page(int w, int h, std::uint8_t v) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), v);
}

// Sets all four bytes of one pixel. Rows are stored one after another, so with w = 64 pixel (3, 2)
// starts at byte (2 * 64 + 3) * 4 = 524.
void Paint(std::vector<std::uint8_t>& page, int w, int x, int y, std::uint8_t v) {
    for (int c = 0; c < 4; ++c) page[static_cast<std::size_t>((y * w + x) * 4 + c)] = v;
}

TEST(PixelPatch, KeepsOnlyTheChangedRunOfEachRowAndPutsItBackExactly) {
    const int w = 64, h = 32;
    const std::vector<std::uint8_t> before = [&] {
        auto p = Page(w, h, 255);
        Paint(p, w, 3, 2, 7);  // an earlier colour the change paints over
        return p;
    }();
    std::vector<std::uint8_t> after = before;
    // The change runs over pixel 3, which held 7 and not 255, so the patch must keep the real old
    // bytes and not just a background value.
    for (int x = 2; x <= 5; ++x) Paint(after, w, x, 2, 40);
    Paint(after, w, 9, 5, 40);

    // The row range includes both ends, so h - 1 is the last row of the page.
    const PixelPatch patch = paint::DiffPixels(before, after, w, {0, h - 1});
    ASSERT_EQ(patch.runs.size(), 2u) << "one run per changed row";
    EXPECT_EQ(patch.runs[0].before.size(), 4u * 4) << "pixels 2 to 5 of row 2 only";
    EXPECT_EQ(patch.runs[1].before.size(), 4u);
    EXPECT_EQ(patch.rows.first, 2);
    EXPECT_EQ(patch.rows.last, 5);
    // The page is 64 * 32 * 4 = 8192 bytes while the changed runs hold 16 + 4, so even with its
    // bookkeeping the patch has to stay below 819.
    EXPECT_LT(patch.bytes(), before.size() / 10);

    paint::ApplyPatch(after, patch);
    EXPECT_EQ(after, before);

    EXPECT_TRUE(paint::DiffPixels(before, before, w, {0, h - 1}).empty());
    EXPECT_TRUE(paint::DiffPixels(before, after, w, {}).empty()) << "no rows, no runs";
}

// A step that changes no pixels: Undo notes its id, which shows the order, and bytes reports
// whatever size the test chose. It keeps a reference to the list, so the list is declared before
// the history in each test.
class Counted : public paint::PaintStep {
  public:
    Counted(std::vector<int>& undone, int id, std::size_t size)
        : undone_(undone), id_(id), size_(size) {}
    void Undo(paint::UndoTarget&) override { undone_.push_back(id_); }
    std::size_t bytes() const override { return size_; }

  private:
    std::vector<int>& undone_;
    int id_;
    std::size_t size_;
};

TEST(PaintHistory, KeepsTheLastTwentyStepsNewestFirstAndNothingBeyond) {
    std::vector<int> undone;
    PaintHistory history;
    // Steps 1 to 5 are pushed out, which leaves 6 to 25 at 10 bytes each, 200 in all.
    for (int i = 1; i <= 25; ++i) history.Push(std::make_unique<Counted>(undone, i, 10));
    EXPECT_EQ(history.size(), PaintHistory::kMaxSteps);
    EXPECT_EQ(history.bytes(), 200u);
    paint::UndoTarget none;
    int taken = 0;
    while (history.Undo(none)) ++taken;
    EXPECT_EQ(taken, 20);
    ASSERT_EQ(undone.size(), 20u);
    EXPECT_EQ(undone.front(), 25);
    EXPECT_EQ(undone.back(), 6);
    EXPECT_FALSE(history.Undo(none)) << "beyond the history nothing happens";
    EXPECT_EQ(undone.size(), 20u);
    EXPECT_EQ(history.bytes(), 0u);
}

TEST(PaintHistory, ForgetsTheOldestStepsBeyondItsByteBudgetButKeepsTheNewest) {
    std::vector<int> undone;
    PaintHistory history;
    // Just over a third of the budget: two steps fit and three do not. After four pushes only
    // steps 3 and 4 are left.
    const std::size_t big = PaintHistory::kMaxBytes / 3 + 1;
    for (int i = 1; i <= 4; ++i) history.Push(std::make_unique<Counted>(undone, i, big));
    EXPECT_EQ(history.size(), 2u);
    EXPECT_LE(history.bytes(), PaintHistory::kMaxBytes);
    // Steps 3 and 4 are dropped to make room, but the step just pushed is kept, so the last action
    // can still be undone however large it is.
    history.Push(std::make_unique<Counted>(undone, 5, PaintHistory::kMaxBytes * 2));
    EXPECT_EQ(history.size(), 1u) << "a step larger than the budget still stays alone";
    paint::UndoTarget none;
    EXPECT_TRUE(history.Undo(none));
    EXPECT_EQ(undone, std::vector<int>{5});
}

}  // namespace
