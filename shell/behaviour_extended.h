#pragma once
// The base of the app's own behaviours: a cached element rectangle, creation and removal
// hooks, quitting, and the buttons' click and back sounds.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class BehaviourExtended : public engine::Behaviour {
  public:
    virtual engine::RectTransform* elementRect();
    virtual engine::RectTransform* parentElementRect();
    virtual void OnCreated() {}
    virtual void OnRemoved() {}
    // Asks the platform to quit the app.
    virtual void Quit();

    // There is no store to open: the rate reminder thanks the grown-up instead, and Home's
    // grown-ups' corner took the place of more games. Both stay harmless.
    void RateApp() {}
    void MoreGames() {}
    void Log(const std::string& text);

    // One of the two variants, picked with the run's random numbers.
    void PlayClickSound();
    void PlayBackSound();

  protected:
    void OnCreate() override { OnCreated(); }
    void OnDestroyed() override { OnRemoved(); }

  private:
    engine::Handle<engine::RectTransform> elementRect_;
};
