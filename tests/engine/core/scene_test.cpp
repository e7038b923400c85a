// Scene loads and unloads, survivors, and the runtime's own lifetime.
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

// Registers two scenes whose objects write to one journal. The builder of scene 0 also notes what
// it saw while running, so a test can compare the state before and after the builder returned.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.scenes().Register(0, "Splash", [this](Scene& s) {
            SceneObject& keep = s.CreateRoot("keeper");
            keep.AddBehaviour<Recorder>(j, "keeper");
            SceneObject& spinner = s.CreateRoot("spinner");
            spinner.AddBehaviour<Recorder>(j, "spinner").designValue = 3;
            spinner.CreateChild("dot").AddBehaviour<Recorder>(j, "dot");
            // Read here because the objects are expected to wake as soon as this function returns.
            bornInBuilder = spinner.born() || spinner.child(0)->born();
            journalInBuilder = j.size();
        });
        rt.scenes().Register(1, "Main", [this](Scene& s) {
            s.CreateRoot("controller").AddBehaviour<Recorder>(j, "main");
        });
    }
    void Frame() { rt.RunFrame(1 / 60.0); }

    // Declared before the runtime so that it is destroyed after it; recorders still write their
    // destruction hooks during tear-down.
    Journal j;
    Runtime rt;
    // This and the next field start with values the test does not expect, so a builder that was
    // not run cannot pass.
    bool bornInBuilder = true;
    std::size_t journalInBuilder = 99;
};

TEST_F(SceneTest, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
    // With no scene loaded, the persistent scene stands in as the active one.
    EXPECT_EQ(&rt.scenes().activeScene(), &rt.scenes().persistentScene());
    AsyncOperation op = rt.scenes().LoadSceneAsync(0);
    EXPECT_TRUE(op.valid());
    EXPECT_FALSE(op.isDone());
    EXPECT_FALSE(rt.scenes().IsLoaded(0));
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.progress(), 1.0f);
    ASSERT_TRUE(rt.scenes().IsLoaded(0));
    EXPECT_EQ(rt.scenes().activeScene().name(), "Splash");
    // Builder objects stay unborn until the builder returns, then wake in hierarchy order.
    EXPECT_FALSE(bornInBuilder);
    EXPECT_EQ(journalInBuilder, 0u);
    EXPECT_EQ(Only(j, "spinner:C"), Journal{"spinner:Create3"});
    // The new objects take part in the very frame that completes the load. No Fixed entry appears,
    // as 1/60 s is less than one fixed step.
    EXPECT_EQ(Only(j, "dot:F"), (Journal{"dot:FirstFrame", "dot:Frame"}));
}

TEST_F(SceneTest, UnloadDestroysTheSceneButNotItsSurvivors) {
    rt.scenes().LoadScene(0);
    // The second argument makes the load additive, so Splash stays loaded beside Main.
    rt.scenes().LoadSceneAsync(1, true);
    Frame();
    Scene* splash = rt.scenes().GetScene(0);
    ASSERT_NE(splash, nullptr);
    SceneObject& keeper = *splash->FindRoot("keeper");
    rt.scenes().KeepAcrossScenes(keeper);
    EXPECT_EQ(keeper.scene(), &rt.scenes().persistentScene());
    {
        LogCapture log;  // only roots can survive
        rt.scenes().KeepAcrossScenes(*splash->FindRoot("spinner")->child(0));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "KeepAcrossScenes"));
    }
    // Handles rather than references, because they can still be asked about an object after it has
    // been destroyed.
    Handle<SceneObject> spinner(splash->FindRoot("spinner"));
    Handle<SceneObject> dot(spinner->child(0));
    j.clear();

    AsyncOperation op = rt.scenes().UnloadSceneAsync(0);
    // The unload is merely queued here; the scene stays until the next frame starts.
    EXPECT_TRUE(rt.scenes().IsLoaded(0));
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(rt.scenes().IsLoaded(0));
    EXPECT_TRUE(spinner.gone());
    EXPECT_TRUE(dot.gone());
    EXPECT_EQ(Only(j, "dot:"), (Journal{"dot:Disabled", "dot:Destroyed"}));
    // The survivor runs on as if nothing had happened, with no Disabled or Enabled from the move
    // or the unload. The Fixed entry is there because this second frame brings the time to 2/60 s.
    EXPECT_EQ(Only(j, "keeper:"), (Journal{"keeper:Fixed", "keeper:Frame", "keeper:Late"}));
    // Splash was the active scene, so its unload passes that role to the one still loaded.
    EXPECT_EQ(rt.scenes().activeScene().name(), "Main");
    // The persistent scene is not counted among the loaded ones.
    EXPECT_EQ(rt.scenes().loadedScenes().size(), 1u);
}

// A root that moves itself to the persistent scene on creation, like the sound manager.
class MovesToPersistent : public Behaviour {
  protected:
    void OnCreate() override { runtime().scenes().KeepAcrossScenes(object()); }
};

// The move takes a root out of the scene while its roots are being woken. In a walk by plain
// index, removing "sound" at 0 would shift "music" into its place, and index 1 would then be
// "canvas", leaving "music" asleep.
TEST_F(SceneTest, ARootMovingAwayOnCreationDoesNotKeepTheNextRootAsleep) {
    rt.scenes().Register(2, "Moves", [this](Scene& s) {
        s.CreateRoot("sound").AddBehaviour<MovesToPersistent>();
        s.CreateRoot("music").AddBehaviour<Recorder>(j, "music");
        s.CreateRoot("canvas").AddBehaviour<Recorder>(j, "canvas");
    });
    rt.scenes().LoadScene(2);
    EXPECT_EQ(Only(j, "music:"), (Journal{"music:Create0", "music:Enabled"}));
    EXPECT_EQ(Only(j, "canvas:"), (Journal{"canvas:Create0", "canvas:Enabled"}));
    EXPECT_NE(rt.scenes().persistentScene().FindRoot("sound"), nullptr);
}

TEST_F(SceneTest, SyncLoadReplacesOtherScenesUnlessAdditive) {
    rt.scenes().LoadScene(0);
    rt.scenes().LoadScene(1, true);
    EXPECT_EQ(rt.scenes().loadedScenes().size(), 2u);
    // Loads a scene that is already loaded, without the additive flag. The earlier Main goes as
    // well as Splash, so one scene remains.
    Scene* main = rt.scenes().LoadScene(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(rt.scenes().loadedScenes(), std::vector<Scene*>{main});
    // Here "keeper" was not moved to the persistent scene, so it goes down with Splash.
    EXPECT_EQ(Only(j, "keeper:D"), (Journal{"keeper:Disabled", "keeper:Destroyed"}));
}

TEST_F(SceneTest, UnknownBuildIndexGivesAnInvalidOperationAndAnError) {
    LogCapture log;
    AsyncOperation op = rt.scenes().LoadSceneAsync(7);
    EXPECT_FALSE(op.valid());
    EXPECT_EQ(rt.scenes().LoadScene(7), nullptr);
    EXPECT_FALSE(rt.scenes().UnloadSceneAsync(0).valid());  // not loaded
    Frame();
    // An invalid operation does not become done, so code that waits for isDone must check valid
    // first.
    EXPECT_FALSE(op.isDone());
    // One error from each of the two loads of index 7. Unloading a known scene that is not loaded
    // gives just a warning.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SceneTest, TemplateCopiesMadeByABuilderWakeWithTheScene) {
    Template tpl("Popup", [this](SceneObject& root) { root.AddBehaviour<Recorder>(j, "popup"); });
    rt.scenes().Register(2, "WithCopy", [&](Scene& s) {
        tpl.InstantiateIn(s);
        // InstantiateIn has returned, yet no hook has run: in a scene still being built the copy
        // waits for the builder to finish, unlike a copy made in a scene that is already awake.
        EXPECT_TRUE(j.empty());
    });
    rt.scenes().LoadScene(2);
    EXPECT_EQ(j, (Journal{"popup:Create0", "popup:Enabled"}));
}

TEST(RuntimeTest, TearDownRunsDestructionHooksAndCurrentFollowsTheNewest) {
    // Outside both runtimes, so the entries written by their destructors can still be read.
    Journal j;
    EXPECT_EQ(Runtime::Current(), nullptr);
    {
        Runtime outer;
        EXPECT_EQ(Runtime::Current(), &outer);
        {
            Runtime inner;
            EXPECT_EQ(Runtime::Current(), &inner);
            inner.scenes().persistentScene().CreateRoot("p").AddBehaviour<Recorder>(j, "p");
        }
        // The inner runtime has just been destroyed, and its tear-down disabled the behaviour
        // before destroying it.
        EXPECT_EQ(Only(j, "p:D"), (Journal{"p:Disabled", "p:Destroyed"}));
        EXPECT_EQ(Runtime::Current(), &outer);
        outer.scenes().Register(
            0, "S", [&](Scene& s) { s.CreateRoot("s").AddBehaviour<Recorder>(j, "s"); });
        outer.scenes().LoadScene(0);
    }
    // Objects in a loaded scene get the same hooks at tear-down as those in the persistent scene
    // above.
    EXPECT_EQ(Only(j, "s:D"), (Journal{"s:Disabled", "s:Destroyed"}));
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(RuntimeTest, CurrentSurvivesOutOfOrderTearDown) {
    auto a = std::make_unique<Runtime>();
    auto b = std::make_unique<Runtime>();
    // The older runtime goes first. When "c" later ends, Current must fall back to "b" and not to
    // a pointer to this gone one.
    a.reset();
    EXPECT_EQ(Runtime::Current(), b.get());
    auto c = std::make_unique<Runtime>();
    c.reset();
    EXPECT_EQ(Runtime::Current(), b.get());
    b.reset();
    EXPECT_EQ(Runtime::Current(), nullptr);
}

}  // namespace
}  // namespace engine
