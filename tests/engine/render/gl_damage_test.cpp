// A frame redrawn only where it differs from the one before must come out pixel for pixel as
// the same list drawn whole: nothing moved, removed or reordered may leave stale pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "gl_test_context.h"

namespace engine::test {
namespace {

// The three solid colours hide what lies beneath them, so a wrong order or a stale pixel shows
// plainly.
constexpr Color32 kRed{220, 40, 40, 255}, kBlue{40, 60, 220, 255}, kGreen{40, 200, 80, 255};
constexpr Color32 kGlass{250, 250, 120, 128};  // blends with what lies under it

// Several quads in one item, as a particle system draws its flakes.
void AddFlakes(DrawList& list, const std::vector<Vec2>& at, const TexturePtr& texture) {
    // Every quad goes into one mesh and one Add, so the list holds a single item however many
    // flakes there are. The point {2, 2} becomes the quad from (2, 2) to (6, 6).
    UIMesh mesh;
    for (const Vec2& p : at) {
        const UIMesh q = Quad(p.x, p.y, p.x + 4, p.y + 4, kGlass);
        mesh.insert(mesh.end(), q.begin(), q.end());
    }
    list.Add(nullptr, texture, mesh.data(), mesh.size());
}

// A textured quad turned by `degrees` about its centre: slanted edges, and texture coordinates
// that vary along both axes of the screen.
void AddTurned(DrawList& list, float cx, float cy, float half, float degrees,
               const TexturePtr& texture) {
    // Cosine and sine are scaled by `half` here, so the corners below are plain sums. At 0 degrees
    // c is `half` and s is 0, which gives the corners in the same order as Quad does.
    const float a = degrees * kDeg2Rad, c = std::cos(a) * half, s = std::sin(a) * half;
    const Vec3 corners[4] = {{cx - c + s, cy - s - c, 0},
                             {cx - c - s, cy - s + c, 0},
                             {cx + c - s, cy + s + c, 0},
                             {cx + c + s, cy + s - c, 0}};
    UIMesh mesh;
    // Alpha 230 lets a little of the background through, so blending this quad twice over a pixel
    // would give another colour than blending it once.
    AppendQuad(mesh, corners, {255, 255, 255, 230}, {0, 0, 1, 1});
    list.Add(nullptr, texture, mesh.data(), mesh.size());
}

// One change to test: `before` fills the first frame's list and `after` the second's. The
// callbacks run anew in every round of the test, so they must give the same items each time.
struct DamageCase {
    const char* name;
    std::function<void(DrawList&)> before, after;
    // Left empty where the list itself changes; the test checks it before calling.
    std::function<void()> between = nullptr;  // changes outside the list (a texture's pixels)
};

class GlDamageTest : public GlTest {
  protected:
    // Both frames of a case get the same camera and clear colour, so the damage can come only from
    // their items or textures.
    DrawList Fill(const std::function<void(DrawList&)>& fill) const {
        DrawList l;
        l.viewProjection = list.viewProjection;
        l.clearColor = {0.1f, 0.1f, 0.1f, 1};
        fill(l);
        return l;
    }
};

TEST_F(GlDamageTest, ARedrawOfWhatChangedMatchesAWholeRedraw) {
    // Shared by the cases and by all rounds, and what a `between` writes stays written. From the
    // second round on, texel (1, 1) is already green, yet damage is still expected: a write counts
    // even if it stores the same colour.
    const TexturePtr dots = Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            dots->SetPixel(x, y, (x + y) % 2 ? Color32{255, 255, 255, 255} : kBlue);
    // Opaque and as large as the 64 by 64 window the fixture asks for, so the clear colour shows
    // only in a list without it.
    auto background = [](DrawList& l) { AddQuad(l, 0, 0, 64, 64, {200, 200, 190, 255}); };
    // The default shader under a name of its own: a material's shader is never cut, so its
    // batch draws whole through the mask between batches that are.
    ASSERT_TRUE(renderer->RegisterShader("test/own", kDefaultVertexShader, kDefaultFragmentShader));
    const MaterialPtr own = std::make_shared<Material>("test/own");
    const std::vector<DamageCase> cases = {
        {"an item moved",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 4, 4, 14, 14, kRed);
         },
         [&](DrawList& l) {
             background(l);
             // Two places are damaged: 4..14, where the background must come back, and 40..50,
             // where the quad now stands.
             AddQuad(l, 40, 30, 50, 40, kRed);
         }},
        {"an item between overlapping ones removed",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 10, 10, 40, 40, kRed);
             AddQuad(l, 20, 20, 30, 30, kGreen);
             AddQuad(l, 25, 25, 50, 50, kGlass);
         },
         [&](DrawList& l) {
             // Where the green quad was, the red one must be drawn again, and in 25..30 the glass
             // must then be blended over it, though neither of the two changed.
             background(l);
             AddQuad(l, 10, 10, 40, 40, kRed);
             AddQuad(l, 25, 25, 50, 50, kGlass);
         }},
        {"overlapping items swap their order",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 10, 10, 30, 30, kRed);
             AddQuad(l, 20, 20, 40, 40, kBlue);
         },
         [&](DrawList& l) {
             background(l);
             // The quads are the same as before, and only the square 20..30 where they overlap
             // looks different: blue was on top there, now red is. Comparing items without their
             // order would miss it.
             AddQuad(l, 20, 20, 40, 40, kBlue);
             AddQuad(l, 10, 10, 30, 30, kRed);
         }},
        {"an item inserted under another",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 20, 20, 44, 44, kGlass);
         },
         [&](DrawList& l) {
             background(l);
             // The glass quad keeps its place and colour, but in x 30..44, y 20..30 it now lies
             // over blue, so it has to be blended again there.
             AddQuad(l, 30, 10, 50, 30, kBlue);
             AddQuad(l, 20, 20, 44, 44, kGlass);
         }},
        {"a clip that grows shows more of its item",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 8, 8, 56, 56, kGreen, nullptr, nullptr, ClipRect{8, 8, 20, 20});
         },
         [&](DrawList& l) {
             // The quad's vertices are equal in both frames; only the clip differs, so the
             // comparison must take clips into account.
             background(l);
             AddQuad(l, 8, 8, 56, 56, kGreen, nullptr, nullptr, ClipRect{8, 8, 40, 30});
         }},
        {"a clipped item moves partly outside its clip and the screen",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 30, 30, 50, 50, kRed, dots, nullptr, ClipRect{24, 24, 60, 60});
         },
         [&](DrawList& l) {
             // Of the new quad, only x 50..60, y 24..60 passes the clip. Its right and upper
             // edges, at 80 and 70, also lie beyond the 64 pixels of the window.
             background(l);
             AddQuad(l, 50, 20, 80, 70, kRed, dots, nullptr, ClipRect{24, 24, 60, 60});
         }},
        {"one flake of many in one item moves, one goes",
         [&](DrawList& l) {
             background(l);
             AddFlakes(l, {{2, 2}, {20, 40}, {50, 10}, {30, 30}}, dots);
         },
         [&](DrawList& l) {
             // The second flake moves by (4, 4) and the last one goes, so the item also has fewer
             // vertices. The two that stay are translucent, and would darken or brighten if
             // blended twice.
             background(l);
             AddFlakes(l, {{2, 2}, {24, 44}, {50, 10}}, dots);
         }},
        {"a texture's pixels change under an item that stays",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 16, 16, 48, 48, {255, 255, 255, 255}, dots);
         },
         [&](DrawList& l) {
             // The list equals the one before, so only the changed texture can tell the renderer
             // that there is something to redraw.
             background(l);
             AddQuad(l, 16, 16, 48, 48, {255, 255, 255, 255}, dots);
         },
         [&] { dots->SetPixel(1, 1, kGreen); }},
        {"a picture written into a texture under an item that stays",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 16, 16, 48, 48, {255, 255, 255, 255}, dots);
         },
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 16, 16, 48, 48, {255, 255, 255, 255}, dots);
         },
         [&] {
             // Written at (2, 2), the picture replaces the upper right quarter of the 4 by 4
             // texture through WriteRegion rather than SetPixel.
             Image red = MakeImage(2, 2);
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 2; ++x) SetPixel(red, x, y, {255, 0, 0, 255});
             dots->WriteRegion(2, 2, red);
         }},
        {"every item removed",
         [&](DrawList& l) {
             // With no background here and an empty list afterwards, the old places must go back
             // to the clear colour with no item left to draw over them.
             AddQuad(l, 4, 4, 14, 14, kRed);
             AddQuad(l, 30, 30, 40, 40, kGlass);
         },
         [](DrawList&) {}},
        {"a turned textured item turns further over a flake it overlaps",
         [&](DrawList& l) {
             background(l);
             AddTurned(l, 30.3f, 28.7f, 17, 21, dots);
             AddFlakes(l, {{33, 30}}, dots);
         },
         [&](DrawList& l) {
             // The centre lies off the pixel grid and the edges slant, so cutting the triangles
             // must not shift their coverage or texture coordinates. The flake at 33..37, 30..34
             // is unchanged but lies on the turned quad, so it must be blended again.
             background(l);
             AddTurned(l, 30.3f, 28.7f, 17, 33, dots);
             AddFlakes(l, {{33, 30}}, dots);
         }},
        {"an item with a shader of its own moves between cut ones",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 6, 6, 30, 30, kGlass, nullptr, own);
             AddQuad(l, 20, 20, 50, 44, kGlass);
         },
         [&](DrawList& l) {
             // The quad with its own shader moves by (6, 3) and still reaches under the last glass
             // quad, so three batches must keep their order although they are drawn in different
             // ways.
             background(l);
             AddQuad(l, 12, 9, 36, 33, kGlass, nullptr, own);
             AddQuad(l, 20, 20, 50, 44, kGlass);
         }},
        {"an item's colour fades",
         [&](DrawList& l) {
             background(l);
             AddQuad(l, 40, 4, 60, 24, kGlass);
             AddQuad(l, 4, 40, 24, 60, kBlue);
         },
         [&](DrawList& l) {
             // Only the alpha of the first quad changes, from 128 to 60, so vertex colours have to
             // be compared as well as positions.
             background(l);
             AddQuad(l, 40, 4, 60, 24, {250, 250, 120, 60});
             AddQuad(l, 4, 40, 24, 60, kBlue);
         }},
    };
    // The ways differ only in the limits set below: Cut allows both stencil and clipping, Masked
    // the stencil alone, Scissored neither.
    enum class Way { Cut, Masked, Scissored };
    // Thirteen cases, three ways and two places to draw into make 78 rounds, all with the same
    // renderer.
    for (const bool intoWindow : {false, true})
        for (const Way way : {Way::Cut, Way::Masked, Way::Scissored})
            for (const DamageCase& c : cases) {
                SCOPED_TRACE(intoWindow ? "into the window's own buffer"
                                        : "into the kept framebuffer");
                SCOPED_TRACE(way == Way::Cut      ? "triangles cut to the cells"
                             : way == Way::Masked ? "through the stencil"
                                                  : "in scissored passes");
                renderer->DrawIntoWindow(intoWindow);
                renderer->SetDamageLimits({.stencil = way != Way::Scissored,
                                           .clip = way == Way::Cut,
                                           .pixelsPerCutVertex = 0,  // cut whatever it costs
                                           .cellSize = 8,
                                           .mostShare = 0.9});
                // Without this the first frame would be compared with the last one of the round
                // before, and an error left there could carry over.
                renderer->ForgetScreen();
                renderer->Draw(Fill(c.before), width, height);
                // This has to come after the first Draw; earlier, the `before` frame would already
                // show the new pixels and nothing would differ.
                if (c.between) c.between();
                const DrawList after = Fill(c.after);
                renderer->Draw(after, width, height);
                // Both the damage and the picture are taken now, because the whole redraw below
                // replaces them.
                const Damage damaged = renderer->lastDamage();
                const Image redrawn = renderer->ReadScreen();
                renderer->ForgetScreen();
                renderer->Draw(after, width, height);
                // The reference must really be drawn whole, or one partial redraw would be
                // compared with another.
                ASSERT_TRUE(renderer->lastDamage().full) << c.name;
                const Image whole = renderer->ReadScreen();

                // Redrawing the whole screen would also give equal pixels, so the test insists
                // that the partial path was taken.
                EXPECT_FALSE(damaged.full)
                    << c.name << ": the change should not need the whole screen";
                EXPECT_FALSE(damaged.rects.empty()) << c.name;
                // An assertion, since memcmp below reads as many bytes from both pictures.
                ASSERT_EQ(redrawn.rgba.size(), whole.rgba.size()) << c.name;
                // The bytes must match exactly, without the tolerance of Near: a difference of one
                // at a cell's border would already be a seam.
                EXPECT_EQ(std::memcmp(redrawn.rgba.data(), whole.rgba.data(), whole.rgba.size()), 0)
                    << c.name << ": the redraw differs from a whole one";
            }
}

TEST_F(GlDamageTest, TheSameListAgainRedrawsNothingAndANewSizeEverything) {
    auto fill = [](DrawList& l) {
        AddQuad(l, 0, 0, 64, 64, {200, 200, 190, 255});
        AddQuad(l, 10, 10, 20, 20, kRed);
    };
    const DrawList l = Fill(fill);
    // In the second pass the list and size equal those of the last frame drawn, yet its first
    // frame must be whole: changing where frames go makes the earlier screen useless.
    for (const bool intoWindow : {false, true}) {
        SCOPED_TRACE(intoWindow ? "into the window's own buffer" : "into the kept framebuffer");
        renderer->DrawIntoWindow(intoWindow);
        renderer->Draw(l, width, height);
        EXPECT_TRUE(renderer->lastDamage().full) << "the first frame";
        const Image first = renderer->ReadScreen();
        renderer->Draw(l, width, height);
        EXPECT_FALSE(renderer->lastDamage().full);
        EXPECT_TRUE(renderer->lastDamage().rects.empty());
        // Even when a frame draws nothing, reading the screen must return the picture that is
        // still there.
        EXPECT_EQ(renderer->ReadScreen().rgba, first.rgba);
        renderer->Draw(l, width / 2, height / 2);
        EXPECT_TRUE(renderer->lastDamage().full) << "a new size";
        // The list was last drawn whole at this size two frames ago, but the smaller frame has
        // since replaced it, so nothing of it may be reused.
        renderer->Draw(l, width, height);
        EXPECT_TRUE(renderer->lastDamage().full) << "the size before again";
    }
}

// Frames drawn into the window's own buffer tell the window what to show: all of it first and
// after the screen was forgotten, then only what changed, including frames it did not present.
TEST_F(GlDamageTest, TheWindowIsToldWhatFramesItDidNotPresentChanged) {
    // Only the small quad's x differs between these lists, so a move from 2 to 30 damages its old
    // and its new place.
    auto at = [&](float x) {
        return Fill([x](DrawList& l) {
            AddQuad(l, 0, 0, 64, 64, {200, 200, 190, 255});
            AddQuad(l, x, 10, x + 6, 16, kRed);
        });
    };
    renderer->SetDamageLimits({.cellSize = 8, .mostShare = 0.9});
    EXPECT_TRUE(renderer->TakeUnpresentedDamage().full) << "the kept framebuffer shows it all";
    renderer->DrawIntoWindow(true);
    renderer->Draw(at(2), width, height);
    EXPECT_TRUE(renderer->TakeUnpresentedDamage().full) << "the first frame";
    renderer->Draw(at(2), width, height);
    const Damage none = renderer->TakeUnpresentedDamage();
    EXPECT_FALSE(none.full);
    EXPECT_TRUE(none.rects.empty()) << "nothing changed";

    renderer->Draw(at(30), width, height);
    // Copied before the next Draw, because lastDamage speaks of the latest frame only.
    const std::vector<PixelRect> first = renderer->lastDamage().rects;
    renderer->Draw(at(50), width, height);
    const std::vector<PixelRect> second = renderer->lastDamage().rects;
    const Damage both = renderer->TakeUnpresentedDamage();
    ASSERT_FALSE(both.full);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The first move draws the quad at x = 30 and the second erases it, so that place is damaged
    // twice. The rectangles are expected one frame after the other, neither merged nor sorted.
    std::vector<PixelRect> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(both.rects, expected) << "two frames' damage, the first one's not yet shown";
    EXPECT_TRUE(renderer->TakeUnpresentedDamage().rects.empty()) << "taken once";

    // The next list equals the last one, so without this call nothing would be redrawn.
    renderer->ForgetScreen();  // an exposed window
    renderer->Draw(at(50), width, height);
    EXPECT_TRUE(renderer->lastDamage().full);
    EXPECT_TRUE(renderer->TakeUnpresentedDamage().full);
}

}  // namespace
}  // namespace engine::test
