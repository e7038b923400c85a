// When a damaged frame cuts a batch to its cells and when it draws it through the mask.
#include "engine/render/clip_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Cutting needs all four facts to hold at once. Empty facts stand for the case where they do, and
// each later case turns a single one off, so every fact is shown to force the mask by itself.
TEST(ClipRulesTest, OnlyPlainBatchesInAFlatViewOverDisjointAreasAreCut) {
    struct Case {
        const char* name;
        BatchClipFacts facts;
        DamagedDraw want;
    };
    for (const Case& c : {
             Case{"the usual UI batch", {}, DamagedDraw::Clipped},
             Case{"a material with a shader of its own",
                  {.plainShader = false},
                  DamagedDraw::Masked},
             Case{"a tilted view", {.flatView = false}, DamagedDraw::Masked},
             Case{"overlapping areas", {.disjointAreas = false}, DamagedDraw::Masked},
             Case{"cutting turned off", {.clippingAllowed = false}, DamagedDraw::Masked},
         })
        EXPECT_EQ(ChooseDamagedDraw(c.facts), c.want) << c.name;
}

TEST(ClipRulesTest, AViewIsFlatWhenXAndYMapAffinely) {
    // The first matrix takes w from z, so x and y would be divided by depth. The second adds half
    // of z to x. In both, a point's place on the screen depends on its z.
    Mat4 deep;
    deep.m[11] = -1, deep.m[15] = 0;
    Mat4 zMovesX;
    zMovesX.m[8] = 0.5f;
    struct Case {
        const char* name;
        Mat4 view;
        bool flat;
    };
    for (const Case& c : {
             Case{"an ortho camera", Mat4::Ortho(0, 1280, 0, 800, -1, 1), true},
             Case{"turned in the plane",
                  Mat4::TRS({3, 4, 0}, Quat::FromEuler({0, 0, 30}), {2, 2, 1}), true},
             Case{"a projection with depth", deep, false},
             Case{"z shifts x", zMovesX, false},
         })
        EXPECT_EQ(FlatView(c.view), c.flat) << c.name;
}

TEST(ClipRulesTest, PiecesMayOutnumberTheTrianglesOnlyAsFarAsTheFillTheySpare) {
    struct Case {
        const char* name;
        std::size_t vertices, pieces;
        long spared;
        bool cut;
    };
    // The background gains 540 vertices and spares about 2296 pixels for each, above the rate of
    // 2000. The confetti gains 642 and spares only about 1558 for each, so it is not cut. A batch
    // that gains no vertices may be cut even when the spared fill is negative.
    for (const Case& c : {
             // A screen-wide background over 80 scattered cells of a 1366 x 1024 screen.
             Case{"a background cut to many cells", 6, 546, 1'240'000, true},
             Case{"flakes cut to fewer pieces than they had", 828, 732, 0, true},
             Case{"a batch cut to as many vertices", 180, 180, -5000, true},
             Case{"confetti cut into many more pieces", 180, 822, 1'000'000, false},
             Case{"a small item cut in pieces to spare nothing", 6, 30, 0, false},
         })
        EXPECT_EQ(c.pieces <= MostClippedVertices(c.vertices, c.spared, 2000), c.cut) << c.name;
    // A rate of zero lifts the limit instead of being divided by.
    EXPECT_EQ(MostClippedVertices(6, 0, 0), std::numeric_limits<std::size_t>::max()) << "no limit";
}

}  // namespace
}  // namespace engine
