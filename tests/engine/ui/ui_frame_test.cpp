/*
 * Checks the order in which elements are drawn and hit, and the flags and clips that decide what a
 * pointer reaches. The tests build small hierarchies with Image, then compare object names taken
 * from BuildDrawOrder and from the topmost-first walk, or read the items and vertices CollectFrame
 * puts in a DrawList. Names are listed back to front for drawing and front to back for hits.
 */
#include "engine/ui/ui_frame.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

class FrameTest : public UITest {
  protected:
    // Each new element becomes its parent's last child, so the order of calls in a test is also
    // the expected drawing order among siblings.
    UIImage& Image(SceneObject& parent, Vec2 pos, Vec2 size, const char* name) {
        return Centered(parent, pos, size, name).object().AddBehaviour<UIImage>();
    }
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> out;
        for (const DrawEntry& e : BuildDrawOrder(runtime))
            out.push_back(e.behaviour->object().name());
        return out;
    }
    std::vector<std::string> TopmostFirstNames() {
        std::vector<std::string> out;
        // Returning true keeps the walk going, so the list holds the targets below the topmost one
        // too.
        ForEachRaycastTargetTopmostFirst(runtime, [&](RaycastTarget&, Behaviour& b) {
            out.push_back(b.object().name());
            return true;
        });
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(FrameTest, HierarchyOrderIsDrawingOrderAndHitTestingReversesIt) {
    UIImage& a = Image(*rootObject, {0, 0}, {200, 200}, "a");
    Image(a.object(), {0, 0}, {100, 100}, "a1");
    Image(*rootObject, {50, 0}, {200, 200}, "b");
    EXPECT_EQ(DrawnNames(), (Names{"a", "a1", "b"}));
    EXPECT_EQ(TopmostFirstNames(), (Names{"b", "a1", "a"}));

    // Moving a behind its sibling takes its child a1 along, so both now draw over b.
    a.object().SetAsLastSibling();
    EXPECT_EQ(DrawnNames(), (Names{"b", "a", "a1"}));
    a.object().child(0)->SetActive(false);
    EXPECT_EQ(DrawnNames(), (Names{"b", "a"}));

    DrawList list;
    CollectFrame(runtime, list);
    ASSERT_EQ(list.items().size(), 2u);
    // b is 200 wide and centred at x = 50, so its left edge is at 50 - 100 = -50; a's would be at
    // -100.
    EXPECT_NEAR(list.vertices()[list.items()[0].firstVertex].position.x, -50, 1e-3f);  // b first
}

// The fixture's root lives in the scene that exists before any load. Its image is created first
// here, yet must still end up on top of the one in the loaded scene.
TEST_F(FrameTest, ThePersistentSceneDrawsLast) {
    Image(*rootObject, {0, 0}, {10, 10}, "persistent");
    runtime.scenes().Register(
        1, "main", [](Scene& s) { s.CreateRoot("scene").AddBehaviour<RectTransform>(); });
    Scene* main = runtime.scenes().LoadScene(1);
    ASSERT_NE(main, nullptr);
    Image(*main->FindRoot("scene"), {0, 0}, {10, 10}, "loaded");
    EXPECT_EQ(DrawnNames(), (Names{"loaded", "persistent"}));
}

// Only the run of sprites between the two images is sorted: order -1 comes first, then at equal
// order the larger z, so "far" (5) is drawn before "near" (0) although it was created later. The
// images keep their hierarchy places around the run.
TEST_F(FrameTest, NeighbouringSpriteRenderersSortBySortingOrderThenDepth) {
    Image(*rootObject, {0, 0}, {10, 10}, "ui-below");
    SceneObject& stamps = rootObject->CreateChild("stamps");
    auto add = [&](const char* name, int order, float z) {
        SceneObject& o = stamps.CreateChild(name);
        o.SetLocalPosition({0, 0, z});
        auto& s = o.AddBehaviour<SpriteRenderer>();
        s.SetSprite(std::make_shared<Sprite>(Texture::Create(4, 4)));
        s.sortingOrder = order;
    };
    add("near", 0, 0);
    add("far", 0, 5);
    add("low-order", -1, 0);
    Image(*rootObject, {0, 0}, {10, 10}, "ui-above");
    EXPECT_EQ(DrawnNames(), (Names{"ui-below", "low-order", "far", "near", "ui-above"}));
}

TEST_F(FrameTest, HitTestHonoursFlagsGroupsAndClips) {
    camera.SetScreenSize(1024, 1024);  // one pixel = 2 units; screen centre = world origin
    UIImage& img = Image(*rootObject, {0, 0}, {200, 200}, "img");
    // HitTest is called below without a frame having been collected, so the layout is brought up
    // to date by hand.
    UpdateLayout(runtime);
    // 60 pixels are 120 units, past the image's half width of 100.
    const Vec2 centre{512, 512}, outside{512 + 60, 512};
    EXPECT_TRUE(img.HitTest(centre));
    EXPECT_FALSE(img.HitTest(outside));

    img.SetRaycastTarget(false);
    EXPECT_FALSE(img.HitTest(centre));
    img.SetRaycastTarget(true);
    auto& group = img.object().AddBehaviour<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_FALSE(img.HitTest(centre));
    group.blocksRaycasts = true;
    group.interactable = false;  // still blocks: controls under it just ignore the pointer
    EXPECT_TRUE(img.HitTest(centre));

    // Content of a scroll view is clipped to the viewport, for drawing and for pointers.
    RectTransform& view = Centered(*rootObject, {0, 0}, {100, 100}, "view");
    auto& scroll = view.object().AddBehaviour<ScrollView>();
    RectTransform& content = Centered(view.object(), {0, 0}, {100, 400}, "content");
    scroll.content = &content;
    UIImage& item = Image(content.object(), {0, 0}, {100, 400}, "item");
    DrawList list;
    CollectFrame(runtime, list);
    // The item was created last and nothing draws over it, so its entry closes the list. It spans
    // -200 to 200 in y, but its clip is the 100 unit high viewport, -50 to 50.
    const DrawItem& last = list.items().back();
    ASSERT_TRUE(last.clip.has_value());
    EXPECT_NEAR(last.clip->yMax, 50, 1e-3f);
    EXPECT_NEAR(last.clip->yMin, -50, 1e-3f);
    EXPECT_TRUE(item.HitTest(centre));
    EXPECT_FALSE(item.HitTest({512, 512 + 40}));  // 80 units up: inside the item, outside the view
    // The first entry is img, which lies outside the scroll view and must stay unclipped.
    EXPECT_FALSE(list.items().front().clip.has_value());
}

}  // namespace
}  // namespace engine::test
