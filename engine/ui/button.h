#pragma once
// A button: fires onClick when clicked while interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
