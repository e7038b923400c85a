#pragma once
// The puzzle's options screen: the pack's puzzle pictures; choosing one opens the puzzle on it
// (the template wires each button to SetTempData and the preset to the puzzle screen).
#include "shell/basic_screen.h"

class GamePuzzleOptions : public BasicScreen {
  public:
    void Init(ScreenController* _screenController) override;
    // Bound to the screen's touchable decorations.
    void InteractedWithObjects() { interactedWithObjects = true; }

  protected:
    void OnRemoved() override;

  private:
    bool interactedWithObjects = false;
};
