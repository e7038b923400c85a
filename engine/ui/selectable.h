#pragma once
// The shared part of clickable controls: an interactable flag (combined with enclosing canvas
// groups) and a pressed tint multiplied into the target graphic's color while a pointer holds
// the control. The target graphic defaults to the graphic on the same object.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler {
  public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Handle<Graphic> targetGraphic;

    // The own flag, the enclosing canvas groups and being active and enabled.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

  protected:
    void OnDisabled() override { SetPressed(false); }

  private:
    void SetPressed(bool on);
    Graphic* Target() const;
    bool pressed_ = false;
};

}  // namespace engine
