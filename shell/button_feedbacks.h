#pragma once
// Makes a button shrink while it is held and spring back when let go or left. The scales are
// absolute: a button rests at `rest` (1, or more for a chosen tool that stands raised).
#include "engine/ui/pointer_events.h"
#include "shell/ui_behaviour.h"
#include "tween/tween.h"

class ButtonFeedbacks : public UIBehaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerUpHandler {
  public:
    tween::InstanceHandle tween;
    float rest = 1;

    bool over() const { return over_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    // Ends the running tween where it is, then scales towards `scale` over `duration`.
    void ScaleTo(float scale, float duration);

    bool over_ = false;
};
