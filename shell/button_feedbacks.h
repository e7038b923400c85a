#pragma once
// Makes a button shrink while it is held and spring back when let go or left. The scales are
// absolute: a button is taken to have scale 1 at rest.
#include "engine/ui/pointer_events.h"
#include "shell/behaviour_extended.h"
#include "tween/night_tween.h"

class ButtonFeedbacks : public BehaviourExtended,
                        public engine::PointerDownHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerUpHandler {
  public:
    NightTween::InstanceHandle tween;

    bool over() const { return _over; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    // Ends the running tween where it is, then scales towards `scale` over `duration`.
    void ScaleTo(float scale, float duration);

    bool _over = false;
};
