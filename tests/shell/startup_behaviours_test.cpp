/*
 * Checks two behaviours that act around scene start and unload: one keeps its object alive when
 * the scene goes, the other fires a platform's callbacks once. Both run on a bare runtime whose
 * scene 0 is empty, so each test adds its own objects after loading it. The platform test is run
 * once per table row, with the expected call counts held in the row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "shell/platform_events.h"
#include "toolkit/dont_destroy.h"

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

TEST_F(StartupBehaviours, DontDestroyOutlivesItsSceneUnload) {
    engine::Scene* scene = runtime.scenes().LoadScene(0);
    engine::SceneObject& kept = scene->CreateRoot("Kept");
    kept.AddBehaviour<DontDestroy>();
    // Handles can still be asked after the unload, when a plain reference to a destroyed object
    // could not.
    engine::Handle<engine::SceneObject> keptHandle(kept);
    engine::Handle<engine::SceneObject> other(scene->CreateRoot("Other"));

    // The unload is asynchronous, so frames must run before its result can be checked.
    runtime.scenes().UnloadSceneAsync(0);
    Step(2);
    EXPECT_FALSE(runtime.scenes().IsLoaded(0));
    EXPECT_TRUE(other.gone());
    ASSERT_FALSE(keptHandle.gone());
    // The object survives by belonging to the persistent scene, which the unload of scene 0 does
    // not touch.
    EXPECT_EQ(keptHandle->scene(), &runtime.scenes().persistentScene());
}

struct PlatformCase {
    const char* name;
    engine::Platform platform;
    int android;
    int ios;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << c.name;
}

class PlatformStart : public StartupBehaviours,
                      public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformStart, FiresItsPlatformsEventOnTheFirstFrameOnly) {
    runtime.SetPlatform(GetParam().platform);
    int android = 0, ios = 0;
    // The callbacks are scene data, wired before the object is created.
    auto recipe = engine::MakeTemplate("Events", [&](engine::SceneObject& root) {
        auto& events = root.AddBehaviour<PlatformEvents>();
        events.onStartAndroid.Add([&] { ++android; });
        events.onStartIOS.Add([&] { ++ios; });
    });
    engine::Scene* scene = runtime.scenes().LoadScene(0);
    recipe->InstantiateIn(*scene);
    EXPECT_EQ(android + ios, 0) << "nothing fires before the first frame";
    // Counts are read after three frames, so an event fired again on the second or third would
    // exceed the expected 1.
    Step(3);
    EXPECT_EQ(android, GetParam().android);
    EXPECT_EQ(ios, GetParam().ios);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformStart,
                         ::testing::Values(PlatformCase{"Android", engine::Platform::Android, 1, 0},
                                           PlatformCase{"IOS", engine::Platform::IOS, 0, 1},
                                           PlatformCase{"Other", engine::Platform::Other, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
