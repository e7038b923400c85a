/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size offset into a rect,
 * and the way back from a moved transform. Most tests place elements in a 400 × 200 parent centred
 * on the world origin, so its corners are (-200, -100) and (200, 100) and local and world
 * positions agree until it is scaled. The later tests cover the UI root, which follows the screen
 * size, and the conversion of screen points through the camera. After a resize they run
 * UpdateLayout before reading positions.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/rect_utility.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Inputs for one element and its expected placement. The rect is measured from the element's own
// pivot, while localPosition is that pivot's place in the parent.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeOffset;
    RectF rect;
    Vec2 localPosition;
};

class RectMath : public UITest {
  protected:
    RectMath() : parent(Centered(*rootObject, {0, 0}, {400, 200}, "parent")) {}
    RectTransform& parent;
};

// Size is the anchor span times the parent size, plus sizeOffset; the pivot sits at the point of
// the anchor span chosen by the pivot fraction, plus anchoredPosition. For "stretch y, top pivot"
// the height is 200 - 20 = 180, x is -200 + 0.25 × 400 = -100 and y is 100 - 10 = 90. With the
// pivot at the top, the rect reaches from -180 to 0.
TEST_F(RectMath, AnchorsPivotsAndSizeOffsetPlaceTheRect) {
    // Parent rect: (-200, -100) to (200, 100).
    const AnchorCase cases[] = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {0, 0, 100, 50}, {-195, -95}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}, {200, 100}},
        {"stretch both",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {-190, -95, 380, 190},
         {0, 0}},
        {"stretch x, left pivot",
         {0, .5f},
         {1, .5f},
         {0, .5f},
         {10, 0},
         {-40, 60},
         {0, -30, 360, 60},
         {-190, 0}},
        {"stretch y, top pivot",
         {.25f, 0},
         {.25f, 1},
         {.5f, 1},
         {0, -10},
         {50, -20},
         {-25, -180, 50, 180},
         {-100, 90}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds another sibling to the same parent; plain siblings do not influence one
        // another's placement.
        RectTransform& e = Element(parent.object(), c.anchorMin, c.anchorMax, c.pivot,
                                   c.anchoredPosition, c.sizeOffset);
        const RectF r = e.rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.rect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.rect.height, 1e-3f);
        ExpectNear(e.object().localPosition().xy(), c.localPosition);
        ExpectNear(e.anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectMath, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    RectTransform& e = Centered(parent.object(), {10, 20}, {100, 50});
    Vec3 c[4];
    e.GetWorldCorners(c);
    // A 100 × 50 rect centred at (10, 20) spans x from -40 to 60 and y from -5 to 45.
    ExpectNear(c[0], {-40, -5, 0});
    ExpectNear(c[1], {-40, 45, 0});
    ExpectNear(c[2], {60, 45, 0});
    ExpectNear(c[3], {60, -5, 0});

    parent.object().SetLocalScale({2, 2, 1});  // scale about the parent's pivot
    e.GetWorldCorners(c);
    ExpectNear(c[0], {-80, -10, 0});
    ExpectNear(c[2], {120, 90, 0});
}

TEST_F(RectMath, MovingTheTransformMovesAnchoredPosition) {
    // Both anchors are at the parent's lower left corner, (-200, -100), so anchoredPosition is the
    // local position minus that corner: (-150 + 200, -50 + 100) = (50, 50).
    RectTransform& e = Element(parent.object(), {0, 0}, {0, 0}, {.5f, .5f}, {0, 0}, {10, 10});
    e.object().SetLocalPosition({-150, -50, 0});
    ExpectNear(e.anchoredPosition(), {50, 50});
    e.object().SetPosition({30, 40, 0});  // parent sits at the world origin
    ExpectNear(e.anchoredPosition(), {230, 140});
    e.SetAnchoredPosition({1, 2});
    ExpectNear(e.object().position().xy(), {-199, -98});
}

TEST_F(RectMath, ChildrenFollowAParentResize) {
    RectTransform& child = Element(parent.object(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    RectTransform& stretched =
        Element(parent.object(), {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    // The parent's anchors coincide, so its size offset is its full size. Its upper right corner
    // moves to (400, 300), which takes the child to (390, 290), while the stretched element
    // becomes 800 - 20 by 600 - 20.
    parent.SetSizeOffset({800, 600});
    UpdateLayout(runtime);
    ExpectNear(child.object().position().xy(), {390, 290});
    ExpectNear(child.anchoredPosition(), {-10, -10});
    ExpectNear(child.sizeOffset(), {50, 50});
    EXPECT_NEAR(stretched.rect().width, 780, 1e-3f);
    EXPECT_NEAR(stretched.rect().height, 580, 1e-3f);
}

// With no parent rect the anchor span counts as zero, so even stretched anchors give a width equal
// to sizeOffset.
TEST_F(RectMath, WithoutAParentRectTheParentOriginIsTheReference) {
    SceneObject& plain = runtime.scenes().activeScene().CreateRoot("plain");
    plain.SetLocalPosition({500, 500, 0});
    RectTransform& e = Element(plain, {0, 0}, {1, 1}, {.5f, .5f}, {7, 8}, {30, 40});
    ExpectNear(e.object().localPosition().xy(), {7, 8});
    EXPECT_NEAR(e.rect().width, 30, 1e-3f);
    ExpectNear(e.object().position().xy(), {507, 508});
}

TEST_F(RectMath, UIRootIsTheViewInLayoutUnitsAndFollowsResizes) {
    UpdateLayout(runtime);
    Vec3 c[4];
    rootRect->GetWorldCorners(c);
    // The view is 2048 units high whatever the screen, and its width follows the aspect ratio:
    // 2048 × 4 / 3 at 1024 × 768.
    ExpectNear(c[0], {-2048.0f * 4 / 3 / 2, -1024, 0});
    ExpectNear(c[2], {2048.0f * 4 / 3 / 2, 1024, 0});

    RectTransform& corner = Element(*rootObject, {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {100, 100});
    camera.SetScreenSize(768, 1024);  // portrait
    UpdateLayout(runtime);
    // 2048 × 768 / 1024 = 1536 units wide, so the lower right corner is at (768, -1024) and the
    // anchored element moves with it.
    EXPECT_NEAR(rootRect->rect().width, 1536, 1e-2f);
    EXPECT_NEAR(rootRect->rect().height, 2048, 1e-2f);
    ExpectNear(corner.object().position().xy(), {768 - 60, -1024 + 60});
}

struct ScreenCase {
    int width, height;
    Vec2 screen;
};

// One pixel covers 2048 / height units, and screen y grows upwards. At 1024 × 768 the world point
// (150, 50) is 56.25 pixels right of and 18.75 above the centre, giving (568.25, 402.75).
TEST_F(RectMath, ScreenPointToLocalPointThroughTheCamera) {
    RectTransform& e = Centered(*rootObject, {100, 0}, {200, 200});
    // The world point (150, 50), i.e. local (50, 50), at three screen sizes.
    const ScreenCase cases[] = {
        {1024, 768, {512 + 150 / (2048.0f / 768), 384 + 50 / (2048.0f / 768)}},
        {2048, 1536, {1024 + 112.5f, 768 + 37.5f}},
        {1920, 1080, {960 + 150 / (2048.0f / 1080), 540 + 50 / (2048.0f / 1080)}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.width);
        camera.SetScreenSize(c.width, c.height);
        UpdateLayout(runtime);
        Vec2 local;
        ASSERT_TRUE(ScreenPointToLocalPoint(e, c.screen, camera, local));
        ExpectNear(local, {50, 50}, 1e-2f);
        EXPECT_TRUE(ContainsScreenPoint(e, c.screen, camera));
        // The screen centre is world (0, 0): local (-100, 0), on the left edge (inclusive).
        const Vec2 centre{c.width / 2.0f, c.height / 2.0f};
        ASSERT_TRUE(ScreenPointToLocalPoint(e, centre, camera, local));
        ExpectNear(local, {-100, 0}, 1e-2f);
        // Two pixels are more than two units at all three sizes, so this point lies clearly left
        // of the edge.
        EXPECT_FALSE(ContainsScreenPoint(e, centre - Vec2{2, 0}, camera));
    }
}

TEST_F(RectMath, AnEdgeOnRectCannotConvertAPoint) {
    RectTransform& e = Centered(*rootObject, {0, 0}, {200, 200});
    // Turned 90 degrees about y, the rect's plane runs along the view direction, so a ray through
    // the screen has no single point where it meets the plane.
    e.object().SetLocalEulerAngles({0, 90, 0});
    Vec2 local{123, 456};
    EXPECT_FALSE(ScreenPointToLocalPoint(e, {512, 384}, camera, local));
    EXPECT_FALSE(ContainsScreenPoint(e, {512, 384}, camera));
}

}  // namespace
}  // namespace engine::test
