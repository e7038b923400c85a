#pragma once
// Playing by switches, as the grown-ups set it in their corner: kept as "switches" (the number
// of switches, 0 for none) and "switch_step" (seconds between the focus's own steps with one
// switch); --switches puts a mode in force for one run without keeping it.
//
// SwitchAccess goes before the focus navigator, so the steps it asks for are read in the same
// frame. With one switch it steps the focus on the game clock, which a headless run's fixed
// frames drive, and waits a whole step again after each choice.
#include <optional>

#include "engine/core/behaviour.h"
#include "shell/switch_rules.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

SwitchMode SwitchModeWanted(engine::Runtime& runtime);
void SetSwitchMode(engine::Runtime& runtime, SwitchMode mode);
float SwitchStepWanted(engine::Runtime& runtime);
void SetSwitchStep(engine::Runtime& runtime, float seconds);

class SwitchAccess : public engine::Behaviour {
  public:
    std::optional<SwitchMode> forThisRun;

    SwitchMode mode();

  protected:
    void OnFrame() override;

  private:
    float sinceStep_ = 0;
};

// The main scene's switches play as `mode` for this run, whatever is kept.
void PlaySwitchesForThisRun(engine::Scene& mainScene, SwitchMode mode);
