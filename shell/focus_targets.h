#pragma once
// What the focus can land on: the controls a tap would reach, as they are on screen now. A
// control counts when a tap at its centre would reach it (so nothing under a popup, off the
// screen or hidden does); a game's big picture or board can offer parts of its own instead.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Runtime;
class SceneObject;
class ScrollView;
}  // namespace engine

struct FocusTarget {
    engine::Handle<engine::SceneObject> object;  // what a tap on it reaches
    int part = -1;                               // a game's own part of it; -1: the whole
    engine::RectF rect;                          // screen pixels, y up
    engine::Vec2 tapAt;                          // where choosing it taps, screen pixels
    int group = 0;                               // see FocusPlace
    bool Same(const FocusTarget& other) const {
        return object == other.object && part == other.part;
    }
};

// Implemented by a behaviour whose object is one big target made of parts a child chooses
// among (a picture's regions, a board's cells): the parts stand in for the object.
class FocusPartsSource {
  public:
    virtual ~FocusPartsSource() = default;
    // Appends the parts as they are on screen now; `object` is already filled in.
    virtual void AddFocusParts(std::vector<FocusTarget>& parts) const = 0;
};

// Keeps its object out of the focus (decorations, a catcher of taps beside the controls).
class NotFocusable : public engine::Behaviour {};

std::vector<FocusTarget> CollectFocusTargets(engine::Runtime& runtime);

// The object's rectangle on screen (pixels, y up); empty without a RectTransform or a camera.
engine::RectF ScreenRectOf(engine::Runtime& runtime, const engine::SceneObject& object);

// The nearest scroll view holding the object, if any.
engine::ScrollView* ScrollViewAbove(const engine::SceneObject& object);
