// When a damaged frame cuts a batch to its cells and when it draws it through the mask.
#include "engine/render/clip_rules.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
    Mat4 perspective;
    perspective.m[11] = -1, perspective.m[15] = 0;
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
             Case{"a perspective", perspective, false},
             Case{"z shifts x", zMovesX, false},
         })
        EXPECT_EQ(FlatView(c.view), c.flat) << c.name;
}

TEST(ClipRulesTest, PiecesMayOutnumberTheTrianglesOnlyAsTheAreasAllow) {
    // A full-screen quad over 300 cells cuts to about two triangles a cell: allowed.
    EXPECT_GE(MostClippedVertices(6, 300), 6u * 300);
    // Many small triangles, each cut in four at most: allowed; far more is not.
    EXPECT_GE(MostClippedVertices(3000, 10), 4u * 3000);
    EXPECT_LT(MostClippedVertices(3000, 10), 3000u * 10);
}

}  // namespace
}  // namespace engine
