#pragma once
// A runtime stepped at exactly 60 frames per second, with one live scene.
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tests/support/app_harness.h"

class TweenFixture : public harness::Driver<TweenFixture> {
  public:
    TweenFixture() {
        runtime.scenes().Register(0, "test", [](engine::Scene&) {});
        scene = runtime.scenes().LoadScene(0);
    }
    // Steps until game time reaches t (within a frame).
    void StepUntil(float t) {
        while (runtime.clock().time() + 1e-4f < t) Step();
    }
    engine::SceneObject& Make(const char* name) { return scene->CreateRoot(name); }

    engine::Runtime runtime{1};
    engine::Scene* scene = nullptr;
};
