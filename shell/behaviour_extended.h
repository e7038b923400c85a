#pragma once
// The base of the app's own behaviours: a cached element rectangle, creation and removal
// hooks, and small commands for scene wiring.
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

class Sound;
namespace engine {
class RectTransform;
}

class BehaviourExtended : public engine::Behaviour {
  public:
    // The option markers of the sound command strings, in this order.
    std::array<std::string, 4> specialSoundParams{",loop", ",int", ",unique(", ",volume("};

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

    // Sound commands for scene wiring (defined with the sound manager).
    void PlayClickSound();
    void PlayBackSound();
    void PlaySound(const std::string& parameters);
    Sound* CreateSound(const std::string& parameters);
    void StopSound(const std::string& parameters);
    void SetVolume(const std::string& parameters);

  protected:
    void OnCreate() override { OnCreated(); }
    void OnDestroyed() override { OnRemoved(); }

  private:
    engine::Handle<engine::RectTransform> elementRect_;
};
