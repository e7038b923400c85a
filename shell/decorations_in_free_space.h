#pragma once
// Keeps a screen's decorations in its free space: a decoration shows only where it lies on the
// screen and overlaps no control and no text of it, so it never takes a tap meant for a choice or
// covers a word. It comes back when a relayout frees its place again.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

class DecorationsInFreeSpace : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::SceneObject>> decorations;
    float clearance = 20;  // kept between a decoration and anything it must not cover

    // Whether two rectangles (min and max corners) come closer than the clearance.
    static bool Overlap(engine::Vec2 aMin, engine::Vec2 aMax, engine::Vec2 bMin, engine::Vec2 bMax,
                        float clearance);

  protected:
    void OnLateFrame() override;

  private:
    bool IsDecoration(const engine::SceneObject& o) const;
    void Collect(const engine::SceneObject& o, std::vector<engine::Vec4>& boxes) const;

    std::vector<engine::Vec4> boxes_;  // this frame's, kept so that their storage is reused
};
