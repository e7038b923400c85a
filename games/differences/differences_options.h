#pragma once
// Where the child picks the differences picture; the picture buttons of its template hand the
// choice on with the screen change.
#include "shell/basic_screen.h"

class DifferencesOptions : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;

  protected:
    void OnRemoved() override;
};
