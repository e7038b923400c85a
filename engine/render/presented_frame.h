#pragma once
// What is on screen: a copy of the last draw list presented, so that a frame drawing exactly
// the same can skip rendering and presenting. Ambient items (snow, wiggles) are compared apart
// from the rest, so that the frame pacing can show their motion less often.
#include <cstdint>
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
    struct Item {
        ItemKey key;
        std::uint32_t firstVertex = 0;  // into vertices_
        bool ambient = false;
    };
    // The ambient items, or the others, in order, drawing as the remembered ones did.
    bool Matches(const DrawList& list, bool ambient) const;

    bool valid_ = false;
    ListSettings settings_;
    std::vector<Item> items_;
    std::vector<UIVertex> vertices_;  // the whole list's, in one copy
};

}  // namespace engine
