#pragma once
// Asks before the whole picture goes: a large picture of the bin over a big tick and a big
// cross, so a child who tapped the bin by chance loses nothing. The tick runs `confirmed`.
#include <functional>

#include "shell/basic_popup.h"

class ClearPopup : public BasicPopup {
  public:
    std::function<void()> confirmed;

    void Confirm() {
        if (confirmed) confirmed();
        Close(false);
    }
};
