#pragma once
// The puzzle's options screen: the pack's puzzle pictures; choosing one opens the puzzle on it
// (the template wires each button to the puzzle screen's preset with the picture's index).
#include "shell/basic_screen.h"

class GamePuzzleOptions : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;
    // Bound to the screen's touchable decorations.
    void InteractedWithObjects() { interactedWithObjects = true; }

  protected:
    void OnDestroyed() override;

  private:
    bool interactedWithObjects = false;
};
