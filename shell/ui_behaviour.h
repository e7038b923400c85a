#pragma once
// The base of the app's behaviours on UI elements: the element rectangle of their object,
// looked up once, and that of its parent.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class UIBehaviour : public engine::Behaviour {
  public:
    virtual engine::RectTransform* elementRect();
    virtual engine::RectTransform* parentElementRect();

  private:
    engine::Handle<engine::RectTransform> elementRect_;
};
