// Hook order of template copies, first frames, per-frame phases and activation.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;

// Each test gets a fresh runtime and journal. With no scene loaded the active scene is the
// persistent one, so Root() places its objects there.
class LifecycleTest : public ::testing::Test {
  protected:
    // Steps about 16.7 ms. After one call the fixed step is not yet due; the second brings the
    // total to 33.3 ms, enough for exactly one.
    void Frame() { rt.RunFrame(1 / 60.0); }
    SceneObject& Root(const char* name) { return rt.scenes().activeScene().CreateRoot(name); }
    Journal j;  // before the runtime: its tear-down still writes destruction hooks here
    Runtime rt;
};

TEST_F(LifecycleTest, TemplateCopyRunsCreationHooksInsideInstantiateAfterTheBuilder) {
    // Starts as true so that the check below also fails if the builder is not run at all.
    bool bornDuringBuild = true;
    Template card("Card", [&](SceneObject& root) {
        root.SetName("renamed by builder");
        root.AddBehaviour<Recorder>(j, "root").designValue = 7;
        SceneObject& face = root.CreateChild("face");
        face.AddBehaviour<Recorder>(j, "face").designValue = 8;
        SceneObject& hidden = root.CreateChild("hidden");
        hidden.SetActive(false);
        hidden.AddBehaviour<Recorder>(j, "hidden");
        // Attached after face on purpose. Creation goes object by object (root, root2, face),
        // while per-frame hooks go by attachment (root, face, root2), so the two orders can be
        // told apart.
        root.AddBehaviour<Recorder>(j, "root2").designValue = 9;
        bornDuringBuild = root.born() || face.born();
        EXPECT_TRUE(j.empty());
    });
    SceneObject& parent = Root("parent");
    // The offset shows that the pose passed to Instantiate is in world space: taken as local, the
    // copy's x would be 105 instead of 5.
    parent.SetPosition({100, 0, 0});

    SceneObject& copy = card.Instantiate(&parent, {5, 6, 0}, Quat::FromEuler({0, 0, 90}));

    EXPECT_FALSE(bornDuringBuild);
    EXPECT_EQ(j, (Journal{"root:Create7", "root:Enabled", "root2:Create9", "root2:Enabled",
                          "face:Create8", "face:Enabled"}));
    // The template's own name replaces the one the builder set.
    EXPECT_EQ(copy.name(), "Card");
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_TRUE(copy.born());
    EXPECT_NEAR(copy.position().x, 5, 1e-4);
    EXPECT_NEAR(copy.position().y, 6, 1e-4);
    EXPECT_NEAR(copy.eulerAngles().z, 90, 1e-3);

    j.clear();
    Frame();  // 1/60 s < one fixed step, so no fixed hooks yet
    // First frames follow creation order; per-frame hooks follow the order of attachment.
    EXPECT_EQ(j, (Journal{"root:FirstFrame", "root2:FirstFrame", "face:FirstFrame", "root:Frame",
                          "face:Frame", "root2:Frame", "root:Late", "face:Late", "root2:Late"}));

    j.clear();
    // The recorder on this object has been waiting since the build. It is created inside
    // SetActive, and logs 0 because its design value was left alone.
    copy.Find("hidden")->SetActive(true);
    EXPECT_EQ(j, (Journal{"hidden:Create0", "hidden:Enabled"}));
    j.clear();
    Frame();  // a fixed step is due, but none runs before the first frame hook
    EXPECT_EQ(testing::Only(j, "hidden:"),
              (Journal{"hidden:FirstFrame", "hidden:Frame", "hidden:Late"}));
    EXPECT_EQ(testing::Only(j, "root:Fixed").size(), 1u);
}

TEST_F(LifecycleTest, CopyWithoutParentGoesToTheActiveSceneAtItsBuilderPose) {
    Template t("Thing", [](SceneObject& root) { root.SetLocalPosition({1, 2, 3}); });
    SceneObject& a = t.Instantiate(nullptr);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(a.scene(), &rt.scenes().activeScene());
    EXPECT_EQ(a.localPosition(), (Vec3{1, 2, 3}));
    SceneObject& b = t.InstantiateIn(rt.scenes().persistentScene());
    // Both copies are in the persistent scene under one name, and the lookup returns the earlier
    // one. This also shows that a null parent led to the same scene.
    EXPECT_EQ(rt.scenes().persistentScene().FindRoot("Thing"), &a);
    EXPECT_NE(&a, &b);
}

TEST_F(LifecycleTest, BornObjectRunsHooksInsideAddBehaviour) {
    SceneObject& o = Root("o");
    o.AddBehaviour<Recorder>(j, "a");
    EXPECT_EQ(j, (Journal{"a:Create0", "a:Enabled"}));
    SceneObject& off = Root("off");
    off.SetActive(false);
    off.AddBehaviour<Recorder>(j, "b");
    // Still the two entries from "a": on an inactive object the creation hook is held back along
    // with the enabling one.
    EXPECT_EQ(j.size(), 2u);
}

// Adds a recorder to its own object during its first per-frame hook.
class Spawner : public Behaviour {
  public:
    explicit Spawner(Journal& j) : j_(j) {}

  protected:
    void OnFrame() override {
        // AddBehaviour runs the creation and enabling hooks before it returns, in the middle of
        // the frame's own walk over behaviours. The flag limits this to one recorder, however many
        // frames follow.
        if (!spawned_) object().AddBehaviour<Recorder>(j_, "new");
        spawned_ = true;
    }

  private:
    Journal& j_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, BehaviourCreatedDuringTheFrameWaitsForTheNextFrame) {
    Root("o").AddBehaviour<Spawner>(j);
    Frame();
    EXPECT_EQ(j, (Journal{"new:Create0", "new:Enabled"}));
    j.clear();
    Frame();
    EXPECT_EQ(j, (Journal{"new:FirstFrame", "new:Frame", "new:Late"}));
    // The spawner and its one recorder; a second spawn would make this 3.
    EXPECT_EQ(rt.liveBehaviourCount(), 2u);
}

TEST_F(LifecycleTest, FirstFrameRunsOnceEvenAfterReenabling) {
    auto& r = Root("o").AddBehaviour<Recorder>(j, "r");
    r.SetEnabled(false);
    Frame();
    // The prefix matches FirstFrame, Frame and Fixed alike, so a disabled behaviour must have
    // received none of them.
    EXPECT_EQ(testing::Only(j, "r:F"), Journal{});
    r.SetEnabled(true);
    Frame();
    // Switching off and on between two frames must not make the first-frame hook due again.
    r.SetEnabled(false);
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(testing::Only(j, "r:FirstFrame").size(), 1u);
    EXPECT_EQ(r.frames, 2);
}

TEST_F(LifecycleTest, SetActiveRunsHooksInHierarchyOrder) {
    SceneObject& p = Root("p");
    p.AddBehaviour<Recorder>(j, "p");
    SceneObject& c = p.CreateChild("c");
    auto& cr = c.AddBehaviour<Recorder>(j, "c");
    SceneObject& g = c.CreateChild("g");
    // Inactive before its recorder is attached, so that recorder's creation is still pending when
    // the parents are toggled below.
    g.SetActive(false);
    g.AddBehaviour<Recorder>(j, "g");
    SceneObject& d = p.CreateChild("d");
    // Disabled by its own flag, so it must stay silent through both changes of the parent. Its
    // creation entries are removed by the clear below.
    d.AddBehaviour<Recorder>(j, "d").SetEnabled(false);
    j.clear();

    p.SetActive(false);
    EXPECT_EQ(j, (Journal{"p:Disabled", "c:Disabled"}));
    EXPECT_FALSE(cr.live());
    EXPECT_FALSE(c.activeInHierarchy());
    // The object's own flag is untouched by the parent; activeInHierarchy is the one that takes
    // the whole chain into account.
    EXPECT_TRUE(c.activeSelf());
    j.clear();
    g.SetActive(true);  // its parent chain is still inactive: nothing runs
    EXPECT_TRUE(j.empty());
    p.SetActive(true);
    // Parents come before children. "c" was created earlier and is just enabled again, while "g"
    // is active in the hierarchy for the first time and so gets its creation hook now.
    EXPECT_EQ(j, (Journal{"p:Enabled", "c:Enabled", "g:Create0", "g:Enabled"}));
    j.clear();
    p.SetActive(true);  // no change, no hooks
    EXPECT_TRUE(j.empty());
}

TEST_F(LifecycleTest, InactiveObjectsGetNoPerFrameHooks) {
    SceneObject& o = Root("o");
    auto& r = o.AddBehaviour<Recorder>(j, "r");
    Frame();
    o.SetActive(false);
    Frame();
    Frame();
    // Three frames have run, but the two while inactive did not count.
    EXPECT_EQ(r.frames, 1);
    o.SetActive(true);
    Frame();
    EXPECT_EQ(r.frames, 2);
}

}  // namespace
}  // namespace engine
