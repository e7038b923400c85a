#pragma once
// A tween's configuration: properties, loop and update kinds, and the fluent tween::Config
// with its plain record tween::Config::Stored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "tween/ease.h"

namespace tween {

enum class Property : std::int32_t {
    position = 0,
    localPosition = 1,
    rotation = 2,
    localRotation = 3,
    eulerAngles = 4,
    localEulerAngles = 5,
    localScale = 6,
    uiTextColor = 7,
    anchoredPosition = 8,
    sizeOffset = 9,
    groupAlpha = 10,
    spriteColor = 11,
    followTarget = 12,
    copyTargetValue = 13,
};

enum class LoopType : std::int32_t { Restart = 0, Yoyo = 1 };

enum class UpdateType : std::int32_t {
    EveryFrame = 0,
    LateFrame = 1,
    FixedStep = 2,
    UnscaledFrame = 3
};

// A start or end value; its kind follows the property (3-vector for position, ...).
using Value = std::variant<float, engine::Vec2, engine::Vec3, engine::Quat, engine::Color,
                           engine::Handle<engine::SceneObject>>;

using Callback = std::function<void()>;
using CallbackList = std::shared_ptr<engine::Event<>>;

class Config {
  public:
    struct Stored {
        float delay = 0;
        EaseType easeType = EaseType::Linear;
        std::string id;
        std::int32_t loops = 0;
        LoopType loopType = LoopType::Restart;
        CallbackList endCycleCallback;
        CallbackList startCallback;
        CallbackList finishCallback;
        CallbackList updateCallback;
        std::shared_ptr<const std::vector<tween::Property>> property;
        std::shared_ptr<const std::vector<Value>> propertyValue;
        UpdateType updateMode = UpdateType::EveryFrame;
    };

    Stored stored;

    Config& Delay(float seconds);
    Config& Ease(EaseType ease);
    Config& Id(const std::string& id);
    Config& Id(int id);
    Config& Loops(int loops);
    Config& Loops(int loops, LoopType loopType);
    Config& OnEndCycle(Callback cb);
    Config& OnStart(Callback cb);
    Config& OnUpdate(Callback cb);
    Config& OnFinish(Callback cb);
    Config& Property(tween::Property property, Value end);
    Config& UpdateMode(UpdateType updateType);
};

// A fresh configuration with the defaults and the running app's next id number (1, 2, ...).
Config NewConfig();

constexpr std::int32_t kEndlessLoops = 2147483647;

}  // namespace tween
