#pragma once
// The game-selection screen of the current pack: four game buttons and a way back home.
#include "shell/basic_screen.h"

class GameSelect : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;

  protected:
    void OnRemoved() override;
};
