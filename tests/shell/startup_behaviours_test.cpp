/*
 * Checks that an object carrying KeptAcrossScenes survives the unload of the scene it was created
 * in by ending up in the persistent scene.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "toolkit/kept_across_scenes.h"

namespace {

class StartupBehaviours : public ::testing::Test {
  protected:
    StartupBehaviours() {
        runtime.scenes().Register(0, "splash", [](engine::Scene&) {});
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(1.0 / 60.0);
    }
    engine::Runtime runtime{1};
};

TEST_F(StartupBehaviours, KeptAcrossScenesOutlivesItsSceneUnload) {
    engine::Scene* scene = runtime.scenes().LoadScene(0);
    engine::SceneObject& kept = scene->CreateRoot("Kept");
    kept.AddBehaviour<KeptAcrossScenes>();
    engine::Handle<engine::SceneObject> keptHandle(kept);
    // An ordinary object beside the kept one; its loss proves that the unload really destroyed the
    // scene's contents.
    engine::Handle<engine::SceneObject> other(scene->CreateRoot("Other"));

    runtime.scenes().UnloadSceneAsync(0);
    // The unload is asynchronous, so frames must run before its result can be checked.
    Step(2);
    EXPECT_FALSE(runtime.scenes().IsLoaded(0));
    EXPECT_TRUE(other.gone());
    ASSERT_FALSE(keptHandle.gone());
    EXPECT_EQ(keptHandle->scene(), &runtime.scenes().persistentScene());
}

}  // namespace
