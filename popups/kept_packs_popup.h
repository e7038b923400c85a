#pragma once
// "Keep every pack for offline play", opened from the grown-ups' corner where packs come over
// the network (the browser): fetches every pack, with a bar and the share that has come, then
// says how much space they take, or that some could not come.
#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "shell/basic_popup.h"

namespace engine {
class UIText;
}

class KeptPacksPopup : public BasicPopup {
  public:
    engine::Handle<engine::UIText> message;
    engine::Handle<engine::RectTransform> barFill;  // its right anchor follows the share

    void Init(ScreenController* _screenController) override;

  protected:
    void OnFrame() override;

  private:
    void Show(float share, const std::string& text);

    bool finished_ = false;
};

// "26.4 MB": the space kept packs take, for grown-ups.
std::string MegabytesText(std::uint64_t bytes);
