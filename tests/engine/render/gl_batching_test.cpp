/*
 * Checks how many draw calls a list of quads turns into, and that merging them leaves the picture
 * unchanged. A table of small scenes, each with its expected count, goes through the GL renderer
 * and the null renderer, which must agree. Later tests read pixels back to show that merged quads
 * keep their place, order and colour, and that quads under an opaque full-view cover are skipped.
 * The GL tests share the fixture's renderer and projection, where one world unit is one pixel; the
 * last test needs no GL context.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/null_renderer.h"
#include "gl_test_context.h"

namespace engine::test {
namespace {

struct BatchCase {
    const char* name;
    std::function<void(DrawList&)> fill;
    int drawCalls;
};

// The fills capture by value, so each holds its own reference to the textures and materials and
// can run after this function has returned.
std::vector<BatchCase> Cases() {
    auto a = Texture::Create(2, 2), b = Texture::Create(2, 2);
    auto m1 = std::make_shared<Material>(), m2 = std::make_shared<Material>();
    // Lays n quads out in rows of ten, 5 units wide on a pitch of 6, so that no two touch: quad 37
    // starts at x 42, y 18 and ends at 47, 23.
    auto quads = [](DrawList& l, int n, auto pick) {
        for (int i = 0; i < n; ++i) {
            const float x = float(i % 10) * 6, y = float(i / 10) * 6;
            auto [tex, mat, clip] = pick(i);
            AddQuad(l, x, y, x + 5, y + 5, {255, 255, 255, 255}, tex, mat, clip);
        }
    };
    using Pick = std::tuple<TexturePtr, MaterialPtr, std::optional<ClipRect>>;
    const ClipRect c1{0, 0, 32, 32}, c2{0, 0, 64, 64};
    const Color32 white{255, 255, 255, 255};
    return {
        {"one texture",
         [=](DrawList& l) { quads(l, 100, [&](int) {
                                return Pick{a, nullptr, {}};
                            }); }, 1},
        {"alternating textures apart: one call per texture",
         [=](DrawList& l) {
             // Each quad may join the earlier run of its texture, past the other texture's quads,
             // because none overlap; merging only neighbours would give 100 calls.
             quads(l, 100, [&](int i) { return Pick{i % 2 ? a : b, nullptr, {}}; });
         },
         2},
        {"alternating textures on top of each other keep their order",
         [=](DrawList& l) {
             // All ten cover the same square, so none may move past the one before it, and every
             // change of texture costs a call.
             for (int i = 0; i < 10; ++i) AddQuad(l, 0, 0, 5, 5, white, i % 2 ? a : b);
         },
         10},
        {"a run may not jump over an item it overlaps",
         [=](DrawList& l) {
             AddQuad(l, 0, 0, 5, 5, white, a);
             AddQuad(l, 20, 0, 25, 5, white, b);
             // Spans 22 to 27 and so overlaps b's quad at 20 to 25; joining the first run of a
             // would put it underneath.
             AddQuad(l, 22, 0, 27, 5, white, a);
         },
         3},
        {"transparent items draw nothing",
         [=](DrawList& l) {
             quads(l, 10, [&](int) { return Pick{a, nullptr, {}}; });
             // Alpha is 0 and the texture is a second one, so the quad would add a call if it were
             // not dropped.
             AddQuad(l, 0, 0, 64, 64, {255, 255, 255, 0}, b);
         },
         1},
        {"two runs of textures",
         [=](DrawList& l) {
             quads(l, 100, [&](int i) { return Pick{i < 50 ? a : b, nullptr, {}}; });
         },
         2},
        {"untextured items join a textured run of the default material",
         [=](DrawList& l) {
             quads(l, 100, [&](int i) { return Pick{i % 2 ? a : nullptr, nullptr, {}}; });
         },
         1},
        {"untextured items start a run that a texture then takes",
         [=](DrawList& l) {
             quads(l, 10, [&](int i) { return Pick{i < 5 ? nullptr : b, nullptr, {}}; });
         },
         1},
        {"an untextured item keeps apart from another material's run",
         [=](DrawList& l) {
             // Lacking a texture is not enough to join: the even quads use the default material
             // and the odd ones m2, which makes two runs.
             quads(l, 10, [&](int i) {
                 return Pick{i % 2 ? a : nullptr, i % 2 ? m2 : nullptr, {}};
             });
         },
         2},
        {"alternating materials apart",
         [=](DrawList& l) { quads(l, 10, [&](int i) {
                                return Pick{a, i % 2 ? m1 : m2, {}};
                            }); },
         2},
        {"alternating materials on top of each other",
         [=](DrawList& l) {
             for (int i = 0; i < 10; ++i) AddQuad(l, 0, 0, 5, 5, white, a, i % 2 ? m1 : m2);
         },
         10},
        {"clip changes once",
         [=](DrawList& l) {
             // Texture and material match throughout; the clip rectangle alone splits the quads
             // into two runs of five.
             quads(l, 10, [&](int i) { return Pick{a, nullptr, i < 5 ? c1 : c2}; });
         },
         2},
        {"material main texture equals item texture",
         [=](DrawList& l) {
             // This changes the m1 that other cases share, and does so when the fill runs, not
             // when the table is built. The case comes last, so those above still draw with m1 as
             // it was created.
             m1->SetTexture("main_texture", a);
             quads(l, 10, [&](int i) { return Pick{i % 2 ? a : nullptr, m1, {}}; });
         },
         1},
    };
}

TEST_F(GlTest, ConsecutiveItemsSharingStateAreOneDrawCall) {
    NullRenderer null;
    for (const BatchCase& c : Cases()) {
        DrawList l;
        // A new list for each case keeps earlier quads out of the count; only the projection comes
        // from the fixture.
        l.viewProjection = list.viewProjection;
        c.fill(l);
        renderer->ForgetScreen();  // each a whole frame, not the change from the one before
        renderer->Draw(l, width, height);
        EXPECT_EQ(renderer->drawCallsLastFrame(), c.drawCalls) << c.name;
        null.Draw(l, width, height);
        EXPECT_EQ(null.drawCallsLastFrame(), c.drawCalls) << c.name << " (null renderer)";
    }
}

TEST_F(GlTest, BatchedQuadsAllReachTheScreen) {
    // 100 quads in one draw call must still draw each one where it belongs.
    auto white = Texture::Create(1, 1);
    white->SetPixel(0, 0, {255, 255, 255, 255});
    for (int i = 0; i < 100; ++i) {
        const float x = float(i % 10) * 6, y = float(i / 10) * 6;
        AddQuad(list, x, y, x + 5, y + 5, {0, 255, 0, 255}, white);
    }
    const Image image = DrawAndRead();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    for (int i = 0; i < 100; ++i) {
        // Two pixels in from its corner is inside the quad; three further, at offset 5, is the
        // one-pixel gap before the next.
        const int x = (i % 10) * 6 + 2, y = (i / 10) * 6 + 2;
        ASSERT_TRUE(Near(PixelAt(image, x, y), {0, 255, 0, 255})) << "quad " << i;
        ASSERT_TRUE(Near(PixelAt(image, x + 3, y + 3), {0, 0, 0, 255})) << "gap after quad " << i;
    }
}

TEST_F(GlTest, BatchingAcrossItemsLooksTheSameAsDrawingInOrder) {
    // Red and green alternate; only where two quads overlap does their order show.
    auto red = Texture::Create(1, 1), green = Texture::Create(1, 1);
    red->SetPixel(0, 0, {255, 0, 0, 255});
    green->SetPixel(0, 0, {0, 255, 0, 255});
    const Color32 white{255, 255, 255, 255};
    AddQuad(list, 0, 0, 10, 10, white, red);
    AddQuad(list, 20, 0, 30, 10, white, green);
    AddQuad(list, 40, 0, 50, 10, white, red);    // joins the first red
    AddQuad(list, 5, 20, 15, 30, white, green);  // joins the first green
    AddQuad(list, 10, 20, 20, 30, white, red);   // overlaps that green: drawn after it
    const Image image = DrawAndRead();
    // The calls are the reds at 0 and 40, the greens at 20 and 5, then the last red alone.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 3);
    EXPECT_TRUE(Near(PixelAt(image, 45, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 25, 5), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 7, 25), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 12, 25), {255, 0, 0, 255}));  // drawn last, on top
}

TEST_F(GlTest, UntexturedItemsInATexturedRunDrawInTheirOwnColour) {
    auto red = Texture::Create(1, 1);
    red->SetPixel(0, 0, {255, 0, 0, 255});
    AddQuad(list, 0, 0, 10, 10, {255, 255, 255, 255}, red);
    // Blue multiplied by the run's red texture would come out black, so the pixel read at 25 shows
    // that this quad ignores that texture.
    AddQuad(list, 20, 0, 30, 10, {0, 0, 255, 255}, nullptr);
    AddQuad(list, 40, 0, 50, 10, {255, 255, 255, 128}, red);
    const Image image = DrawAndRead();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    EXPECT_TRUE(Near(PixelAt(image, 5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 25, 5), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 45, 5), {128, 0, 0, 255}));  // half over the black clear
}

TEST_F(GlTest, WhatAnOpaqueFullViewItemHidesIsNotDrawn) {
    auto opaque = Texture::Create(2, 2), seeThrough = Texture::Create(2, 2),
         seeThroughCover = Texture::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            opaque->SetPixel(x, y, {0, 0, 255, 255});
            // The half-transparent second row keeps the texture from counting as opaque. The cover
            // has a texture object of its own, since sharing one with the quad beneath could merge
            // the two and change the count.
            seeThrough->SetPixel(x, y, {0, 0, 255, std::uint8_t(y == 0 ? 255 : 128)});
            seeThroughCover->SetPixel(x, y, {0, 0, 255, std::uint8_t(y == 0 ? 255 : 128)});
        }
    struct Case {
        const char* name;
        TexturePtr cover;
        Color32 tint;
        int drawCalls;
    };
    // The untextured quads join the textured batch before them: the two quads under the cover
    // are one call, the cover and the quad over it another.
    const Case cases[] = {
        {"an opaque cover hides the quads under it", opaque, {255, 255, 255, 255}, 1},
        {"a texture with see-through pixels hides nothing",
         seeThroughCover,
         {255, 255, 255, 255},
         2},
        {"a see-through tint hides nothing", opaque, {255, 255, 255, 200}, 2},
    };
    for (const Case& c : cases) {
        DrawList l;
        l.viewProjection = list.viewProjection;
        AddQuad(l, 0, 0, 10, 10, {255, 0, 0, 255});
        AddQuad(l, 20, 20, 30, 30, {255, 0, 0, 255}, seeThrough);
        // Reaches one unit past the view on each side, so no edge pixel is left uncovered.
        AddQuad(l, -1, -1, float(width) + 1, float(height) + 1, c.tint, c.cover);
        AddQuad(l, 5, 5, 15, 15, {0, 255, 0, 255});
        renderer->Draw(l, width, height);
        EXPECT_EQ(renderer->drawCallsLastFrame(), c.drawCalls) << c.name;
        EXPECT_TRUE(Near(PixelAt(renderer->ReadScreen(), 10, 10), {0, 255, 0, 255})) << c.name;
    }
}

TEST(NullRendererTest, RecordsVisibleItemsInDrawingOrder) {
    NullRenderer r;
    DrawList l;
    AddQuad(l, 0, 0, 1, 1, {1, 2, 3, 4}, nullptr, nullptr, std::nullopt, 2);
    AddQuad(l, 0, 0, 1, 1, {5, 6, 7, 8}, nullptr, nullptr, std::nullopt, 0);
    // Mask 1 admits layer 0 and leaves out layer 2, so only the second quad is recorded, as two
    // triangles of three vertices.
    l.layerMask = 1;
    r.Draw(l, 10, 20);
    ASSERT_EQ(r.lastFrame().items.size(), 1u);
    ASSERT_EQ(r.lastFrame().vertices.size(), 6u);
    EXPECT_EQ(r.lastFrame().vertices[0].color, (Color32{5, 6, 7, 8}));
    EXPECT_EQ(r.ReadScreen().width, 10);
    EXPECT_EQ(r.ReadScreen().height, 20);
    EXPECT_EQ(r.drawCallsLastFrame(), 1);
}

}  // namespace
}  // namespace engine::test
