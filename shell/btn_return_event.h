#pragma once
// Lets the device's back key press the button on this object, but only when the button belongs
// to what is on top: the shown popup, or the screen while no popup is open.
#include "shell/ui_behaviour.h"

class BtnReturnEvent : public UIBehaviour {
  public:
    // True when this object's button may answer the back key now.
    bool CheckParents() const;

  protected:
    void OnFrame() override;
};
