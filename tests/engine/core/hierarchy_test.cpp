// Transforms, reparenting, drawing order, lookup by path, identity numbers and handles.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// Compares component by component. Angles are given a wider tolerance by the callers than
// positions are.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

std::string Names(const SceneObject& parent) {
    std::string out;
    for (auto& c : parent.children()) out += c->name();
    return out;
}

// Empty types that differ only in their class, for lookups and handle conversions by type.
struct Marker : Behaviour {};
struct Other : Behaviour {};

class HierarchyTest : public ::testing::Test {
  protected:
    SceneObject& Root(const char* name) { return rt.scenes().activeScene().CreateRoot(name); }
    Runtime rt;
};

TEST_F(HierarchyTest, WorldPoseComposesParentTranslationRotationAndScale) {
    SceneObject& p = Root("p");
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    SceneObject& c = p.CreateChild("c");
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalEulerAngles({0, 0, 30});

    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by
    // 90 degrees to (0, 2, 0) and moves to (10, 2, 0). The angles add up to 90 + 30 = 120.
    ExpectNear(c.position(), {10, 2, 0});
    ExpectNear(c.eulerAngles(), {0, 0, 120}, 1e-3f);
    ExpectNear(c.worldScale(), {2, 2, 2});
    ExpectNear(c.localToWorld().TransformPoint({0, 0, 0}), c.position());

    // The same steps backwards: less the parent's position it is (0, 6, 0), turned back (6, 0, 0),
    // halved (3, 0, 0).
    c.SetPosition({10, 6, 0});  // world → local undoes the parent
    ExpectNear(c.localPosition(), {3, 0, 0});
    // 45 - 90 = -45, which is read back as 315: angles are reported from 0 up to 360.
    c.SetEulerAngles({0, 0, 45});
    ExpectNear(c.localEulerAngles(), {0, 0, 315}, 1e-3f);
    ExpectNear(c.worldToLocal().TransformPoint(c.position()), {0, 0, 0});
}

TEST_F(HierarchyTest, ReparentingKeepsOrResetsTheWorldPose) {
    SceneObject& a = Root("a");
    a.SetPosition({5, 0, 0});
    a.SetLocalScale({2, 2, 2});
    SceneObject& b = Root("b");
    b.SetPosition({0, 3, 0});
    b.SetEulerAngles({0, 0, 90});

    SceneObject& kept = a.CreateChild("kept");
    kept.SetLocalPosition({1, 1, 0});
    const Vec3 world = kept.position();
    // The version has to rise even though the world pose stays the same, because the local pose
    // and the parent change.
    const std::uint64_t version = kept.transformVersion();
    kept.SetParent(&b, true);
    EXPECT_EQ(kept.parent(), &b);
    ExpectNear(kept.position(), world);
    ExpectNear(kept.worldScale(), {2, 2, 2});
    ExpectNear(kept.eulerAngles(), {0, 0, 0}, 1e-3f);
    EXPECT_GT(kept.transformVersion(), version);

    SceneObject& moved = a.CreateChild("moved");
    moved.SetLocalPosition({1, 0, 0});
    // With false the local position is kept and the world one follows the new parent: (1, 0, 0)
    // turned by 90 degrees is (0, 1, 0), plus (0, 3, 0) gives (0, 4, 0).
    moved.SetParent(&b, false);
    ExpectNear(moved.localPosition(), {1, 0, 0});
    ExpectNear(moved.position(), {0, 4, 0});

    // A null parent makes the object a root of its scene. Without the second argument the world
    // pose is kept.
    moved.SetParent(nullptr);
    EXPECT_EQ(moved.parent(), nullptr);
    EXPECT_EQ(rt.scenes().activeScene().FindRoot("moved"), &moved);
    ExpectNear(moved.position(), {0, 4, 0});
    EXPECT_EQ(b.childCount(), 1u);
}

TEST_F(HierarchyTest, ReparentingUnderItsOwnDescendantIsRefused) {
    SceneObject& a = Root("a");
    SceneObject& b = a.CreateChild("b");
    SceneObject& c = b.CreateChild("c");
    // Both calls would close a loop in the tree. Each is turned down with one warning and leaves
    // the parents as they were.
    LogCapture log;
    a.SetParent(&c);
    a.SetParent(&a);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_TRUE(c.IsChildOf(a));
    EXPECT_FALSE(a.IsChildOf(c));
    EXPECT_FALSE(a.IsChildOf(a));
}

TEST_F(HierarchyTest, ReparentingMovesBetweenScenesWithTheWholeSubtree) {
    SceneObject& keep = rt.scenes().persistentScene().CreateRoot("keep");
    rt.scenes().Register(0, "S", [](Scene&) {});
    Scene* s = rt.scenes().LoadScene(0);
    SceneObject& o = s->CreateRoot("o");
    SceneObject& child = o.CreateChild("child");
    // The scene belongs to the whole subtree, so the child must report the new one as well, and
    // the old scene must drop its root.
    o.SetParent(&keep);
    EXPECT_EQ(child.scene(), &rt.scenes().persistentScene());
    EXPECT_TRUE(s->roots().empty());
}

TEST_F(HierarchyTest, SiblingOrderMoves) {
    SceneObject& p = Root("p");
    for (const char* n : {"a", "b", "c", "d"}) p.CreateChild(n);
    p.Find("c")->SetAsFirstSibling();
    EXPECT_EQ(Names(p), "cabd");
    p.Find("c")->SetAsLastSibling();
    EXPECT_EQ(Names(p), "abdc");
    // The index counts places after the object has been taken out: "abdc" without a is "bdc", and
    // place 2 in that gives "bdac".
    p.Find("a")->SetSiblingIndex(2);
    EXPECT_EQ(Names(p), "bdac");
    p.Find("c")->SetSiblingIndex(-5);  // clamped
    EXPECT_EQ(Names(p), "cbda");
    // Too large an index is clamped to the last place, as a negative one is to the first.
    p.Find("c")->SetSiblingIndex(99);
    EXPECT_EQ(Names(p), "bdac");
    EXPECT_EQ(p.Find("a")->siblingIndex(), 2);
    // Roots have an order too.
    SceneObject& q = Root("q");
    q.SetAsFirstSibling();
    EXPECT_EQ(rt.scenes().activeScene().roots().front().get(), &q);
}

TEST_F(HierarchyTest, FindFollowsAPathOfNamesFirstMatchFirst) {
    SceneObject& screen = Root("screen");
    SceneObject& card = screen.CreateChild("bg");
    SceneObject& graph = card.CreateChild("graph");
    screen.CreateChild("bg").CreateChild("other");  // a later namesake is not searched
    EXPECT_EQ(screen.Find("bg"), &card);
    EXPECT_EQ(screen.Find("bg/graph"), &graph);
    // Each part must name a direct child of the one before, so "graph" alone fails. Empty parts
    // match nothing, which rules out the empty path and leading, trailing or doubled slashes.
    for (const char* missing : {"bg/other", "graph", "", "bg/", "/bg", "bg//graph", "bg/graph/x"})
        EXPECT_EQ(screen.Find(missing), nullptr) << missing;
}

TEST_F(HierarchyTest, IdentityNumbersAreDistinctAndNeverMinusOne) {
    std::set<int> ids;
    SceneObject& root = Root("root");
    ids.insert(root.id());
    for (int i = 0; i < 200; ++i) ids.insert(root.CreateChild("c").id());
    // Frees one number before the last object is made. A reused number would already be in the set
    // and leave fewer than 1 + 200 + 1 = 202.
    DestroyNow(*root.child(0));
    ids.insert(root.CreateChild("late").id());
    EXPECT_EQ(ids.size(), 202u);
    EXPECT_EQ(ids.count(-1), 0u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(HierarchyTest, FindsBehavioursOnChildrenAndParents) {
    SceneObject& root = Root("root");
    SceneObject& shown = root.CreateChild("shown");
    SceneObject& hidden = root.CreateChild("hidden");
    // An inactive object hides everything below it from the default search, though "deep" itself
    // was never switched off; passing true includes it.
    hidden.SetActive(false);
    Marker& m1 = shown.AddBehaviour<Marker>();
    Marker& m2 = hidden.CreateChild("deep").AddBehaviour<Marker>();
    root.AddBehaviour<Other>();

    EXPECT_EQ(root.GetBehaviour<Marker>(), nullptr);
    EXPECT_EQ(root.GetBehaviourInChildren<Marker>(), &m1);
    EXPECT_EQ(root.GetBehavioursInChildren<Marker>(), std::vector<Marker*>{&m1});
    EXPECT_EQ(root.GetBehavioursInChildren<Marker>(true), (std::vector<Marker*>{&m1, &m2}));
    // The search climbs from "deep" through the inactive parent up to the root.
    EXPECT_NE(m2.object().GetBehaviourInParent<Other>(), nullptr);
    EXPECT_EQ(root.GetBehaviourInParent<Marker>(), nullptr);
    // Asking for the base class matches derived behaviours, but on this object alone: Other
    // counts, the markers on the children do not.
    EXPECT_EQ(root.GetBehaviours<Behaviour>().size(), 1u);
}

TEST_F(HierarchyTest, HandlesReportGoneAndConvert) {
    SceneObject& o = Root("o");
    Marker& m = o.AddBehaviour<Marker>();
    Handle<Behaviour> hb(m);
    // The conversion goes by the real type of the target: Marker succeeds, while Other gives an
    // empty handle.
    Handle<Marker> hm = hb.As<Marker>();
    EXPECT_TRUE(hm.Is(&m));
    EXPECT_FALSE(hb.As<Other>());
    Handle<SceneObject> ho(o);
    Handle<SceneObject> copy = ho;
    EXPECT_TRUE(copy == ho);
    DestroyNow(o);
    for (bool gone : {hb.gone(), hm.gone(), ho.gone(), copy.gone()}) EXPECT_TRUE(gone);
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_TRUE(copy == ho);  // still the same target, now gone
    // A handle that was never given a target reports gone as well, so gone() alone does not tell
    // that something was destroyed.
    EXPECT_TRUE(Handle<SceneObject>().gone());
}

}  // namespace
}  // namespace engine
