// The backend-neutral parts: camera, textures, sprites, materials, meshes and draw lists.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

TEST(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    Camera cam;  // 2048 units high
    cam.SetScreenSize(1000, 500);
    cam.position = {100, -50, -10};
    // The width follows from the height and the screen's shape: 2048 * 1000 / 500 = 4096, or 4.096
    // units to a pixel.
    EXPECT_FLOAT_EQ(cam.viewWidth(), 4096);
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // For (250, 375) the offset from the screen's centre is (-250, 125) pixels, or (-1024, 512)
    // units; adding the camera's position gives (-924, 462).
    for (const Case& c : {Case{{500, 250}, {100, -50}}, Case{{0, 0}, {-1948, -1074}},
                          Case{{1000, 500}, {2148, 974}}, Case{{250, 375}, {-924, 462}}}) {
        const Vec3 w = cam.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(w.z, 0);
        // A depth of 5 instead of 0 must make no difference to the screen point.
        const Vec2 s = cam.WorldToScreenPoint({c.world.x, c.world.y, 5});
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

TEST(CameraTest, ViewProjectionMapsTheViewOntoClipSpace) {
    Camera cam;
    cam.SetScreenSize(800, 600);
    cam.position = {10, 20, -10};
    const Mat4 m = cam.viewProjection();
    // The matrix is stored by columns, with the translation in m[12] to m[14]. There is no
    // division by w, so the checks rely on a view without perspective.
    auto clip = [&](Vec3 p) {
        return Vec3{m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
                    m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
                    m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
    };
    // Half the view's width and height away from the camera's position, which is the corner that
    // has to land on (1, 1).
    const Vec3 topRight = clip({10 + cam.viewWidth() / 2, 20 + 1024, 0});
    EXPECT_NEAR(topRight.x, 1, 1e-5);
    EXPECT_NEAR(topRight.y, 1, 1e-5);
    EXPECT_GT(topRight.z, -1);
    EXPECT_LT(topRight.z, 1);
    const Vec3 centre = clip({10, 20, 0});
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
}

TEST(TextureTest, DirtyRowsCoverEveryChangeUntilCleared) {
    Texture t(4, 8);
    EXPECT_FALSE(t.hasDirtyRows());
    t.SetPixel(1, 5, {1, 2, 3, 4});
    t.SetPixel(0, 2, {9, 9, 9, 9});
    t.SetPixel(7, 7, {9, 9, 9, 9});  // outside: ignored
    // One range covers both changes, so rows 3 and 4 are included although nothing was painted
    // there.
    EXPECT_EQ(t.dirtyFirstRow(), 2);
    EXPECT_EQ(t.dirtyLastRow(), 5);
    EXPECT_EQ(t.GetPixel(1, 5), (Color32{1, 2, 3, 4}));
    // Pixel (1, 5) is number 5 * 4 + 1 = 21, its bytes start at 84, and byte 86 is blue.
    EXPECT_EQ(t.data()[(5 * 4 + 1) * 4 + 2], 3);  // rows bottom-up, RGBA
    t.ClearDirty();
    EXPECT_FALSE(t.hasDirtyRows());
    // Ten bytes are not the 4 * 8 * 4 = 128 this texture needs. The refused load must not mark
    // rows for upload either.
    EXPECT_FALSE(t.LoadRawTextureData(std::vector<std::uint8_t>(10)));
    EXPECT_FALSE(t.hasDirtyRows());
    EXPECT_TRUE(t.LoadRawTextureData(std::vector<std::uint8_t>(4 * 8 * 4, 7)));
    EXPECT_EQ(t.dirtyFirstRow(), 0);
    EXPECT_EQ(t.dirtyLastRow(), 7);
    // Both temporaries live until the end of the statement, so two textures existing at once are
    // compared.
    EXPECT_NE(Texture(1, 1).id(), Texture(1, 1).id());
}

TEST(SpriteTest, UvRectIsTheRectOverTheTextureSize) {
    auto tex = Texture::Create(200, 100);
    EXPECT_EQ(Sprite(tex).uvRect(), (Vec4{0, 0, 1, 1}));
    EXPECT_EQ(Sprite(tex).size(), (Vec2{200, 100}));
    const Sprite s(tex, {50, 25, 100, 50}, {0, 1}, 50, "part");
    // The last two values are the far corner, not a size: (50 + 100) / 200 and (25 + 50) / 100 are
    // both 0.75.
    EXPECT_EQ(s.uvRect(), (Vec4{0.25f, 0.25f, 0.75f, 0.75f}));
}

TEST(MaterialTest, PropertiesReadBackByKindAndBumpTheVersion) {
    Material m;
    EXPECT_EQ(m.shader(), "ui/default");
    const auto v0 = m.version();
    m.SetVector("_PuzzleTexRect", {1, 2, 3, 4});
    m.SetFloat("_Gain", 2);
    auto tex = Texture::Create(1, 1);
    m.SetTexture("_PuzzleTex", tex);
    EXPECT_GT(m.version(), v0);
    EXPECT_EQ(m.GetVector("_PuzzleTexRect"), (Vec4{1, 2, 3, 4}));
    // Vectors and colours read back as one another, while a float or texture asked for under a
    // name of another kind comes back empty.
    EXPECT_EQ(m.GetColor("_PuzzleTexRect"), (Color{1, 2, 3, 4}));
    EXPECT_EQ(m.GetFloat("_Gain"), 2);
    EXPECT_FALSE(m.GetFloat("_PuzzleTexRect"));
    EXPECT_EQ(m.GetTexture("_PuzzleTex"), tex);
    EXPECT_EQ(m.GetTexture("_Gain"), nullptr);
}

TEST(DrawListTest, AddTransformedMovesVerticesAndScalesAlpha) {
    UIMesh mesh;
    const Vec3 corners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    AppendQuad(mesh, corners, {255, 255, 255, 200}, {0, 0, 1, 1});
    ASSERT_EQ(mesh.size(), 6u);
    EXPECT_EQ(mesh[2].uv0, (Vec4{1, 1, 0, 0}));  // top-right corner

    DrawList list;
    // These three vertices come first so that the next item starts at 3; an offset wrongly left at
    // 0 would show.
    list.Add(nullptr, nullptr, mesh.data(), 3);
    Mat4 move;
    move.m[12] = 10;
    move.m[13] = 20;
    list.AddTransformed(nullptr, nullptr, mesh, move, 0.5f, ClipRect{0, 0, 5, 5}, 3);
    ASSERT_EQ(list.items().size(), 2u);
    const DrawItem& item = list.items()[1];
    EXPECT_EQ(item.firstVertex, 3u);
    EXPECT_EQ(item.vertexCount, 6u);
    EXPECT_EQ(item.layer, 3);
    ASSERT_TRUE(item.clip);
    // The mesh's third vertex, (1, 1), moves by (10, 20) to (11, 21), and its alpha of 200 is
    // halved to 100.
    const UIVertex& topRight = list.vertices()[3 + 2];
    EXPECT_EQ(topRight.position, (Vec3{11, 21, 0}));
    EXPECT_EQ(topRight.color.a, 100);
}

}  // namespace
}  // namespace engine
