#pragma once
// What is on screen: a copy of the last draw list presented, so that a frame drawing exactly
// the same can skip rendering and presenting. Ambient items (snow, wiggles) are compared apart
// from the rest, so that the frame pacing can show their motion less often.
#include <vector>

#include "engine/core/frame_pacing.h"
#include "engine/render/draw_list.h"
#include "engine/render/item_key.h"

namespace engine {

class PresentedFrame {
  public:
    // How `list`, drawn at that viewport size, differs from the frame remembered last.
    FrameChange Compare(const DrawList& list, int width, int height) const;
    void Remember(const DrawList& list, int width, int height);
    // The screen's content is lost (a resize, an exposed window): the next frame differs.
    void Forget() { valid_ = false; }

  private:
    struct Part {  // the ambient items, or the others, with their vertices in order
        std::vector<ItemKey> items;
        std::vector<UIVertex> vertices;
        bool Matches(const DrawList& list, bool ambient) const;
        void Take(const DrawList& list, bool ambient);
    };

    bool valid_ = false;
    ListSettings settings_;
    Part content_, ambient_;
};

}  // namespace engine
