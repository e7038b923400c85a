#pragma once
// A toggle: a click flips isOn and fires onValueChanged with the new state; the checkmark
// graphic is enabled exactly while the toggle is on.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
  public:
    Event<bool> onValueChanged;
    Handle<Graphic> checkmark;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // fires onValueChanged when the state changes
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void OnCreate() override { ShowCheckmark(); }

  private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
