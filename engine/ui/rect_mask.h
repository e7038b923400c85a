#pragma once
// Clipping: a clip source (a RectMask, a scroll view) clips every graphic on and below its
// object to a rectangle's world-space bounds. Nested sources intersect. Drawables that can be
// clipped take the clip from the frame's walk before they draw.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"

namespace engine {

class Clippable {
  public:
    virtual ~Clippable() = default;
    virtual void SetClip(const std::optional<ClipRect>& clip) = 0;
};

class ClipSource {
  public:
    virtual ~ClipSource() = default;
    virtual std::optional<ClipRect> WorldClip() const = 0;
};

class RectTransform;

// Clips to its own object's rectangle.
class RectMask : public Behaviour, public ClipSource {
  public:
    std::optional<ClipRect> WorldClip() const override;
};

// World-space bounds of a rectangle.
ClipRect WorldBounds(const RectTransform& rect);

std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a,
                                  const std::optional<ClipRect>& b);
bool ClipContains(const std::optional<ClipRect>& clip, Vec2 world);

}  // namespace engine
