#pragma once
// Draws the child's eye to the game buttons: their attention animations play one after another,
// endlessly, each with its shadow, with a pause between one animation's end and the next.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

class GameModeAnimationsController : public engine::Behaviour {
  public:
    static constexpr const char* kTrigger = "Trigger";

    std::vector<engine::Handle<engine::Animator>> gameModes;
    std::vector<engine::Handle<engine::Animator>> shadows;
    std::vector<float> durations;
    float interval = 0;
    // Time until the next trigger; the start value is the wait before the first one.
    float durationDelay = 6;

    int indexToplay() const { return indexToplay_; }
    float currentProgress() const { return currentProgress_; }

    // One frame of the cycle with the frame's time step.
    void Step(float deltaTime);

  protected:
    void OnFrame() override;

  private:
    float currentProgress_ = 0;
    int indexToplay_ = 0;
};
