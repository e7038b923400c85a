#pragma once
// One running tween: a behaviour on the tween container that blends its target's properties
// from their start values to their end values on the step its update type names.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "tween/config.h"

namespace tween {

class Instance : public engine::Behaviour {
  public:
    // Called by tween::Start only.
    void Setup(engine::SceneObject& target, float seconds, const Config& config);
    void End(bool setFinalValue, bool preventCallbacks);
    const std::string& id() const { return parameters.id; }
    // Removed instances take no further steps; their handles go at the end of the frame.
    bool removed() const { return removed_; }

    engine::Handle<engine::SceneObject> targetObject;
    float duration = 0;
    std::int32_t loopsComplete = 0;
    Config::Stored parameters;
    float born = 0;
    float started = 0;
    bool useEveryFrame = false, useLateFrame = false, useFixedStep = false, useTimescaleInd = false;
    bool pastDelay = false;
    std::vector<Value> startingValue;
    std::vector<Value> endValue;

  protected:
    void OnFrame() override {
        if (useEveryFrame || useTimescaleInd) ProcessFrame();
    }
    void OnLateFrame() override {
        if (useLateFrame) ProcessFrame();
    }
    void OnFixedStep() override {
        if (useFixedStep) ProcessFrame();
    }

  private:
    void ProcessFrame();
    float Now() const;
    void SetValue(std::size_t index, float eased);
    void Remove();

    bool removed_ = false;
};

}  // namespace tween
