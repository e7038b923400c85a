#pragma once
// The calm screen after the day's play time: a night sky with a sleeping moon and slow stars to
// the home music. Nothing on it leads back to play but the grown-ups' button, through the gate;
// the back key does nothing here.
#include "shell/basic_screen.h"

class RestScreen : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;
    // Opens the gate; its right answer lets play go on for the rest of the day, from Home.
    void GrownUpsButton();
};
