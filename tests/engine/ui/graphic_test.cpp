/*
 * Checks how UI images build their vertices and how those vertices reach the draw list. Building
 * is lazy: asking for mesh() or collecting a frame rebuilds an image only if something marked it
 * changed, and rebuildCount() exposes that. Mesh vertices stay local to the element, while world
 * transforms and canvas group alpha are applied when a frame is collected. Each test therefore
 * changes something first, then collects or reads the mesh, then compares counts, positions or
 * colors.
 */
#include "engine/ui/graphic.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Replaces the quad with the diamond of its side midpoints, as the puzzle pieces do.
class Diamond : public MeshModifier {
  public:
    // Relies on the quad's corner order, with vertex 0 at the bottom left and vertex 2 at the top
    // right, to get the centre and half size. The call is counted before the size check, so a mesh
    // that is not a six-vertex quad still counts but stays unchanged.
    void ModifyMesh(UIMesh& mesh) override {
        ++calls;
        if (mesh.size() != 6) return;
        UIMesh out;
        const Vec3 c = (mesh[0].position + mesh[2].position) / 2;
        const Vec3 half = (mesh[2].position - mesh[0].position) / 2;
        const Vec3 pts[4] = {
            {c.x, c.y - half.y}, {c.x - half.x, c.y}, {c.x, c.y + half.y}, {c.x + half.x, c.y}};
        // Two triangles over bottom, left, top and right points. Each vertex starts as a copy of
        // mesh[0], so the whole diamond has that corner's color and uv0; building into a separate
        // mesh keeps mesh[0] readable until the loop ends.
        for (int i : {0, 1, 2, 2, 3, 0}) {
            UIVertex v = mesh[0];
            v.position = pts[i];
            v.uv1 = {0.25f, 0.5f, 0, 0};
            out.push_back(v);
        }
        mesh = out;
    }
    int calls = 0;
};

class GraphicTest : public UITest {
  protected:
    UIImage& Image(Vec2 pos = {0, 0}, Vec2 size = {100, 50}) {
        RectTransform& rt = Centered(*rootObject, pos, size, "image");
        return rt.object().AddBehaviour<UIImage>();
    }
    // Refills the shared list; a test may collect repeatedly and look only at the latest frame.
    void Collect() { CollectFrame(runtime, list); }
    DrawList list;
};

TEST_F(GraphicTest, MeshIsRebuiltOnlyWhenSomethingChanged) {
    UIImage& img = Image();
    Collect();
    Collect();
    EXPECT_EQ(img.rebuildCount(), 1);

    // Moving the element or its parent changes no local vertex.
    img.object().GetBehaviour<RectTransform>()->SetAnchoredPosition({300, 0});
    img.object().SetLocalScale({2, 2, 1});
    Collect();
    EXPECT_EQ(img.rebuildCount(), 1);

    img.SetColor({1, 0, 0, 1});
    Collect();
    EXPECT_EQ(img.rebuildCount(), 2);
    img.SetColor({1, 0, 0, 1});  // same color: nothing to do
    Collect();
    EXPECT_EQ(img.rebuildCount(), 2);

    img.SetSprite(std::make_shared<Sprite>(Texture::Create(8, 8)));
    Collect();
    EXPECT_EQ(img.rebuildCount(), 3);

    img.object().GetBehaviour<RectTransform>()->SetSizeOffset({120, 50});
    Collect();
    EXPECT_EQ(img.rebuildCount(), 4);
    // The pivot is centred, so a width of 120 puts the right edge at 120 / 2 = 60.
    EXPECT_NEAR(img.mesh()[2].position.x, 60, 1e-4f);
}

TEST_F(GraphicTest, ImageIsOneQuadFillingItsRectWithTheSpriteUvs) {
    UIImage& img = Image({0, 0}, {100, 50});
    auto tex = Texture::Create(64, 32);
    // The sprite covers pixels 16 to 48 of a texture 64 wide, so u runs from 16 / 64 = 0.25 to 48
    // / 64 = 0.75.
    img.SetSprite(std::make_shared<Sprite>(tex, RectF{16, 0, 32, 32}, Vec2{.5f, .5f}, 100, "s"));
    img.SetColor({1, 0.5f, 0, 1});
    const UIMesh& m = img.mesh();
    ASSERT_EQ(m.size(), 6u);
    ExpectNear(m[0].position, {-50, -25, 0});
    ExpectNear(m[2].position, {50, 25, 0});
    EXPECT_NEAR(m[0].uv0.x, 0.25f, 1e-5f);
    EXPECT_NEAR(m[2].uv0.x, 0.75f, 1e-5f);
    // Green 0.5 is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(m[0].color, (Color32{255, 128, 0, 255}));

    // Copied as a number before mirroring, because m may refer to the mesh that the next rebuild
    // overwrites.
    const float top = m[2].uv0.y;
    img.SetMirrored(true);  // the same quad, the sprite turned left for right
    ExpectNear(img.mesh()[0].position, {-50, -25, 0});
    EXPECT_NEAR(img.mesh()[0].uv0.x, 0.75f, 1e-5f);
    EXPECT_NEAR(img.mesh()[2].uv0.x, 0.25f, 1e-5f);
    EXPECT_NEAR(img.mesh()[2].uv0.y, top, 1e-5f) << "up stays up";
    img.SetMirrored(false);

    img.SetPreserveAspect(true);  // square sprite in a 100 x 50 rect: 50 x 50 centred
    ExpectNear(img.mesh()[0].position, {-25, -25, 0});
    ExpectNear(img.mesh()[2].position, {25, 25, 0});

    // Native size comes from the sprite's own 32 × 32 rect, not from the 64 × 32 texture.
    img.SetNativeSize();
    ExpectNear(img.object().GetBehaviour<RectTransform>()->sizeOffset(), {32, 32});
}

TEST_F(GraphicTest, MeshModifierReplacesTheVerticesAndRunsOnEachRebuild) {
    UIImage& img = Image({0, 0}, {100, 100});
    auto& diamond = img.object().AddBehaviour<Diamond>();
    const UIMesh& m = img.mesh();
    ASSERT_EQ(m.size(), 6u);
    ExpectNear(m[0].position, {0, -50, 0});
    ExpectNear(m[1].position, {-50, 0, 0});
    EXPECT_EQ(m[0].uv1.x, 0.25f);
    // Later checks compare with this baseline, so they do not depend on how many builds the setup
    // took.
    const int calls = diamond.calls;

    img.mesh();
    EXPECT_EQ(diamond.calls, calls);
    // Marking the modifier dirty must reach the image on the same object, or mesh() would return
    // the old vertices.
    diamond.SetVerticesDirty();
    img.mesh();
    EXPECT_EQ(diamond.calls, calls + 1);

    // Disabling is enough to cause a rebuild; no separate dirty call is made.
    diamond.SetEnabled(false);  // a disabled modifier leaves the plain quad
    ExpectNear(img.mesh()[0].position, {-50, -50, 0});
}

TEST_F(GraphicTest, CanvasGroupAlphaMultipliesEveryDescendant) {
    SceneObject& panel = Centered(*rootObject, {0, 0}, {500, 500}, "panel").object();
    auto& outer = panel.AddBehaviour<CanvasGroup>();
    outer.alpha = 0.5f;
    RectTransform& inner = Centered(panel, {0, 0}, {200, 200}, "inner");
    inner.object().AddBehaviour<CanvasGroup>().alpha = 0.5f;
    inner.object().AddBehaviour<UIImage>().SetColor({1, 1, 1, 0.8f});
    Centered(panel, {0, 0}, {10, 10}, "plain").object().AddBehaviour<UIImage>();

    Collect();
    // Items follow the hierarchy: the image on "inner" comes first, then "plain", which sits under
    // the outer group alone.
    ASSERT_EQ(list.items().size(), 2u);
    const auto& v = list.vertices();
    EXPECT_EQ(v[list.items()[0].firstVertex].color.a, 51);   // 204 × 0.25
    EXPECT_EQ(v[list.items()[1].firstVertex].color.a, 128);  // 255 × 0.5

    // Alpha is assigned with no dirty call, so collecting has to pick up the new value itself.
    // Fully transparent images give no items at all.
    outer.alpha = 0;  // nothing left to see
    Collect();
    EXPECT_TRUE(list.items().empty());
}

TEST_F(GraphicTest, CollectedVerticesAreInWorldSpace) {
    SceneObject& panel = Centered(*rootObject, {0, 0}, {1000, 1000}, "panel").object();
    panel.SetLocalScale({2, 2, 1});
    UIImage& img = Centered(panel, {100, 200}, {100, 50}).object().AddBehaviour<UIImage>();
    Collect();
    ASSERT_EQ(list.items().size(), 1u);
    ExpectNear(list.vertices()[0].position, {100, 350, 0});  // (100 - 50, 200 - 25) × 2
    // The panel's scale of 2 is applied while collecting, so the image's local mesh is built just
    // once.
    EXPECT_EQ(img.rebuildCount(), 1);
}

}  // namespace
}  // namespace engine::test
