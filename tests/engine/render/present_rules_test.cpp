// Which way frames reach the window, from what its surface offers, and the damage a window is
// shown after frames it did not present.
#include "engine/render/present_rules.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PresentRules, ThePathFollowsWhatTheSurfaceOffers) {
    // The two flags after the surface kind are the GLX sub-buffer copy and the EGL swap that keeps
    // its buffer. Each counts only for its own kind of window.
    struct Case {
        const char* name;
        SurfaceCapabilities surface;
        PresentPath path;
    };
    const Case cases[] = {
        {"GLX with copy_sub_buffer",
         {SurfaceKind::GlxWindow, true, false},
         PresentPath::CopyDamage},
        {"GLX without it", {SurfaceKind::GlxWindow, false, false}, PresentPath::KeptFramebuffer},
        {"GLX ignores an EGL swap setting",
         {SurfaceKind::GlxWindow, false, true},
         PresentPath::KeptFramebuffer},
        {"an EGL window whose swap keeps the buffer",
         {SurfaceKind::EglWindow, false, true},
         PresentPath::PreservedSwap},
        {"an EGL window whose swap does not",
         {SurfaceKind::EglWindow, false, false},
         PresentPath::KeptFramebuffer},
        {"an EGL window ignores a GLX extension",
         {SurfaceKind::EglWindow, true, false},
         PresentPath::KeptFramebuffer},
        {"an EGL pbuffer", {SurfaceKind::EglPbuffer, false, false}, PresentPath::KeptSurface},
        {"an unknown surface, whatever it claims",
         {SurfaceKind::Unsupported, true, true},
         PresentPath::KeptFramebuffer},
    };
    for (const Case& c : cases) {
        const PresentPath path = ChoosePresentPath(c.surface);
        EXPECT_EQ(path, c.path) << c.name;
        // Only the kept framebuffer stays out of the window. A pbuffer's kept surface counts as
        // drawn into directly, like the copy and the preserved swap.
        EXPECT_EQ(DrawsIntoWindow(path), c.path != PresentPath::KeptFramebuffer) << c.name;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // starts-with check.
        EXPECT_EQ(DescribePresentPath(path).rfind("Presenting: ", 0), 0u) << c.name;
    }
    EXPECT_NE(DescribePresentPath(PresentPath::CopyDamage),
              DescribePresentPath(PresentPath::KeptFramebuffer));
}

TEST(PresentRules, DamageNotYetPresentedAddsUpUntilItIsMostOfTheScreen) {
    const PixelRect a{0, 0, 8, 8}, b{16, 16, 32, 24};
    Damage pending{.full = false, .rects = {}};
    AddUnpresented(pending, {.full = false, .rects = {a}});
    AddUnpresented(pending, {.full = false, .rects = {}});
    AddUnpresented(pending, {.full = false, .rects = {b}});
    EXPECT_FALSE(pending.full);
    EXPECT_EQ(pending.rects, (std::vector<PixelRect>{a, b}));

    Damage many = pending;
    // Two rectangles are pending and two more come, so 4 exceeds the limit of 3. That both are
    // already pending does not lower the count.
    AddUnpresented(many, {.full = false, .rects = {a, b}}, 3);
    EXPECT_TRUE(many.full) << "more rectangles than the limit";

    Damage whole = pending;
    // A default Damage means the whole frame, so it has to win over the listed rectangles.
    AddUnpresented(whole, Damage{});
    EXPECT_TRUE(whole.full) << "a whole frame among them";
    AddUnpresented(whole, {.full = false, .rects = {a}});
    EXPECT_TRUE(whole.full) << "stays whole";
}

TEST(PresentRules, ThePresentedRectanglesLieOnTheScreen) {
    EXPECT_EQ(RectsToPresent(Damage{}, 64, 48), (std::vector<PixelRect>{{0, 0, 64, 48}}));
    // A screen of no width gives no rectangle at all, not one of zero width.
    EXPECT_TRUE(RectsToPresent(Damage{}, 0, 48).empty());
    // On 64 by 48 the first rectangle loses its negative part, the second is cut to 64 and 48, and
    // the third, starting at x = 70, is dropped. The rest keep their order.
    const Damage some{
        .full = false,
        .rects = {{-4, -4, 8, 8}, {60, 40, 80, 60}, {70, 10, 90, 20}, {8, 8, 16, 16}}};
    EXPECT_EQ(RectsToPresent(some, 64, 48),
              (std::vector<PixelRect>{{0, 0, 8, 8}, {60, 40, 64, 48}, {8, 8, 16, 16}}));
    EXPECT_TRUE(RectsToPresent({.full = false, .rects = {}}, 64, 48).empty());
}

}  // namespace
}  // namespace engine
