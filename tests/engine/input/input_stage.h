#pragma once
// A runtime with an Input service, a dispatcher and a scripted input player fed each frame.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/scripted_input_player.h"
#include "pointer_doubles.h"

namespace engine::testing {

struct InputStage {
    static constexpr int kWidth = 1280, kHeight = 720;

    EventLog log;  // outlives the runtime, whose behaviours write to it
    Input input;
    Runtime runtime;
    SceneObject* root = nullptr;
    InputDispatcher* dispatcher = nullptr;
    std::optional<ScriptedInputPlayer> player;
    std::int64_t frame = 0;

    explicit InputStage(float dragThreshold = 10) {
        input.SetScreen(kWidth, kHeight, 160);
        runtime.app().Lend<Input>(&input);
        root = &runtime.scenes().activeScene().CreateRoot("ui");
        dispatcher = &root->AddBehaviour<InputDispatcher>();
        dispatcher->dragThreshold = dragThreshold;
        runtime.onBeforeFrame.Add([this] {
            input.BeginFrame();
            if (player) player->Feed(input, frame);
            ++frame;
        });
    }

    // An element with a hit rectangle (top-left screen pixels) and, optionally, a recorder.
    SceneObject& Element(const std::string& name, RectF rect, SceneObject* parent = nullptr,
                         bool record = true) {
        SceneObject& o = (parent ? *parent : *root).CreateChild(name);
        o.AddBehaviour<RectTarget>(rect, kHeight);
        if (record) o.AddBehaviour<Recorder>(log);
        return o;
    }

    void Load(const char* script) {
        Result<InputScript> s = ParseInputScript(script);
        ASSERT_TRUE(s.ok()) << s.error();
        player.emplace(std::move(s).value());
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(1.0 / 60);
    }
    void Play(const char* script, int frames) {
        Load(script);
        Step(frames);
    }
};

}  // namespace engine::testing
