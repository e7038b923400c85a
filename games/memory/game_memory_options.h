#pragma once
// The memory options screen: one button per board layout; the template's buttons hand the
// chosen index to the memory screen.
#include "shell/basic_screen.h"

class GameMemoryOptions : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;
    // Bound to the screen's touchable decorations.
    void InteractedWithObjects() { interactedWithObjects_ = true; }
    bool interactedWithObjects() const { return interactedWithObjects_; }

  protected:
    void OnDestroyed() override;

  private:
    bool interactedWithObjects_ = false;
};
