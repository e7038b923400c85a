#pragma once
// Keeps its object alive across scene loads and unloads (it outlives the splash scene).
#include "engine/core/behaviour.h"

class KeptAcrossScenes : public engine::Behaviour {
  protected:
    void OnCreate() override;
};
