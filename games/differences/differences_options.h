#pragma once
// Where the child picks the differences picture; the picture buttons of its template hand the
// choice on with the screen change.
#include <functional>

#include "shell/basic_screen.h"

class DifferencesOptions : public BasicScreen {
  public:
    // Adds the buttons of the pack's pictures; the template fills it in, Init calls it.
    std::function<void(DifferencesOptions&, const PackId&)> addPictures;

    void Init(ScreenController* owner) override;

  protected:
    void OnDestroyed() override;
};
