// Deferred and immediate destruction, gone handles, and scene unload.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::Only;
using testing::Recorder;

// Runs an action from inside its per-frame hook, to act in the middle of a frame.
class Actor : public Behaviour {
  public:
    // Both start empty and are tested before the call, so an actor can live through frames before
    // a test gives it something to do.
    std::function<void()> onFrame, onLate;

  protected:
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnLateFrame() override {
        if (onLate) onLate();
    }
};

class DestructionTest : public ::testing::Test {
  protected:
    void Frame() { rt.RunFrame(1 / 60.0); }
    SceneObject& Root(const char* name) { return rt.scenes().activeScene().CreateRoot(name); }

    // r / c / g, each with a recorder of the same tag.
    SceneObject& Tree() {
        SceneObject& r = Root("r");
        r.AddBehaviour<Recorder>(j, "r");
        SceneObject& c = r.CreateChild("c");
        c.AddBehaviour<Recorder>(j, "c");
        c.CreateChild("g").AddBehaviour<Recorder>(j, "g");
        return r;
    }
    // Declared before the runtime and so destroyed after it: recorders that go down with the
    // runtime still have a journal to write to.
    Journal j;
    Runtime rt;
};

TEST_F(DestructionTest, ChildrenGoWithTheirParentAtTheEndOfTheFrame) {
    SceneObject& r = Tree();
    SceneObject& c = *r.Find("c");
    // Taken while the tree is alive, because after the frame r and c refer to destroyed objects
    // and only the handles may be asked.
    Handle<SceneObject> hr(r), hc(c), hg(r.Find("c/g"));
    Handle<Recorder> hb(c.GetBehaviour<Recorder>());
    Frame();
    j.clear();

    // Each flag starts at the opposite of what is expected, so a callback that never runs fails
    // the test too.
    bool goneInLate = true, goneInDraw = true, goneAtEnd = false;
    auto& actor = Root("actor").AddBehaviour<Actor>();
    Frame();  // the actor has its first frame
    actor.onFrame = [&] {
        // Destroy only makes a request here, which is why r can still be named again and queried
        // below.
        Destroy(r);
        Destroy(c);  // already covered by its parent: must not run twice
        Destroy(r);
        EXPECT_TRUE(r.destroyRequested());
    };
    actor.onLate = [&] { goneInLate = hr.gone() || hc.gone(); };
    rt.onDraw.Add([&] { goneInDraw = hg.gone() || hb.gone(); });
    rt.onEndOfFrame.Add([&] { goneAtEnd = hr.gone() && hc.gone() && hg.gone() && hb.gone(); });
    j.clear();
    Frame();

    EXPECT_FALSE(goneInLate);
    EXPECT_FALSE(goneInDraw);
    EXPECT_TRUE(goneAtEnd);
    // Once requested, the tree got no late hooks; then each hook exactly once, parent first.
    EXPECT_EQ(Only(j, "r:"), (Journal{"r:Fixed", "r:Frame", "r:Disabled", "r:Destroyed"}));
    // The prefix with D picks out Disabled and Destroyed alone, leaving the fixed and frame hooks
    // out of the comparison. One of each shows that the separate request for c added nothing.
    EXPECT_EQ(Only(j, "c:D"), (Journal{"c:Disabled", "c:Destroyed"}));
    EXPECT_EQ(Only(j, "g:D"), (Journal{"g:Disabled", "g:Destroyed"}));
    EXPECT_EQ(rt.scenes().activeScene().FindRoot("r"), nullptr);
    EXPECT_EQ(hb.get(), nullptr);
    // The three recorders are gone; the actor's behaviour is the one left.
    EXPECT_EQ(rt.liveBehaviourCount(), 1u);
}

TEST_F(DestructionTest, DestroyingABehaviourKeepsItsObject) {
    SceneObject& o = Root("o");
    auto& a = o.AddBehaviour<Recorder>(j, "a");
    o.AddBehaviour<Recorder>(j, "b");
    Handle<Recorder> ha(a);
    // Between the request and the end of the frame the behaviour still exists, so its handle
    // resolves, but it is no longer live and lookups skip it.
    Destroy(a);
    EXPECT_FALSE(ha.gone());
    EXPECT_FALSE(a.live());
    EXPECT_EQ(o.GetBehaviours<Recorder>().size(), 1u);  // no longer handed out
    Frame();
    EXPECT_TRUE(ha.gone());
    EXPECT_EQ(o.behaviours().size(), 1u);
    // No a:Frame appears, since the request came before the first frame was run.
    EXPECT_EQ(Only(j, "a:"), (Journal{"a:Create0", "a:Enabled", "a:Disabled", "a:Destroyed"}));
    EXPECT_EQ(Only(j, "b:Frame").size(), 1u);
}

TEST_F(DestructionTest, DestroyNowRunsHooksAtOnce) {
    SceneObject& r = Tree();
    Handle<SceneObject> hc(r.Find("c"));
    // No frame is run in this test: the hooks of c and g have finished, and c has left its
    // parent's children, by the time the call returns.
    DestroyNow(*r.Find("c"));
    EXPECT_TRUE(hc.gone());
    EXPECT_EQ(r.childCount(), 0u);
    EXPECT_EQ(Only(j, "g:"), (Journal{"g:Create0", "g:Enabled", "g:Disabled", "g:Destroyed"}));
    EXPECT_EQ(rt.liveBehaviourCount(), 1u);
}

TEST_F(DestructionTest, NeverCreatedBehavioursGetNoHooks) {
    SceneObject& o = Root("o");
    // Deactivated before the behaviour is added, so that OnCreate has no active object to run on.
    o.SetActive(false);
    o.AddBehaviour<Recorder>(j, "x");
    Template disabled(
        "d", [&](SceneObject& root) { root.AddBehaviour<Recorder>(j, "y").SetEnabled(false); });
    SceneObject& d = disabled.InstantiateIn(rt.scenes().activeScene());
    DestroyNow(o);
    DestroyNow(d);
    // x never ran OnCreate; y was created but never enabled.
    EXPECT_EQ(j, (Journal{"y:Create0", "y:Destroyed"}));
}

TEST_F(DestructionTest, DestructionHooksMayDestroyMoreInTheSameFrame) {
    SceneObject& a = Root("a");
    SceneObject& b = Root("b");
    Handle<SceneObject> hb(b);
    // The request for b is made while a's own removal is being carried out at the end of the
    // frame. One Frame() has to be enough for both, so requests added during that work must be
    // picked up before it ends.
    struct Chain : Behaviour {
        SceneObject* next = nullptr;
        void OnDestroyed() override { Destroy(*next); }
    };
    a.AddBehaviour<Chain>().next = &b;
    Destroy(a);
    Frame();
    EXPECT_TRUE(hb.gone());
}

TEST_F(DestructionTest, DestroyNowFromADestructionHookIsSafe) {
    // The first call targets an object whose destruction is already running and must not start it
    // again. The second targets the parent, which has to outlast the outer call and goes at the
    // end of the next frame.
    struct Reentrant : Behaviour {
        void OnDestroyed() override {
            DestroyNow(object());                                   // its own tree: already going
            if (object().parent()) DestroyNow(*object().parent());  // deferred
        }
    };
    SceneObject& p = Root("p");
    Handle<SceneObject> hp(p);
    SceneObject& c = p.CreateChild("c");
    c.AddBehaviour<Reentrant>();
    // Sits beside the reentrant behaviour to show that the nested calls neither skip nor repeat
    // the hooks of the others on the object.
    c.AddBehaviour<Recorder>(j, "c");
    DestroyNow(c);
    EXPECT_EQ(Only(j, "c:D"), (Journal{"c:Disabled", "c:Destroyed"}));
    EXPECT_EQ(p.childCount(), 0u);
    EXPECT_FALSE(hp.gone());
    Frame();
    EXPECT_TRUE(hp.gone());
}

TEST_F(DestructionTest, CallsAndRoutinesOfDestroyedBehavioursAreDropped) {
    auto& r = Root("o").AddBehaviour<Recorder>(j, "r");
    bool ran = false;
    // Even with a delay of 0 the call waits for a frame, which leaves time to destroy its owner
    // first.
    r.CallAfter("later", 0, [&] { ran = true; });
    DestroyNow(r.object());
    Frame();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
