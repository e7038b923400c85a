#pragma once
// A looping hint: the magnifier fades in at one stop after another, stays a while and fades
// out again. Its object carries the canvas group whose alpha is tweened.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class Magnifier : public engine::Behaviour {
  public:
    std::vector<engine::Vec2> stops;  // local positions to visit
    int stopId = 0;
    bool hidden = true;

    static constexpr float kHiddenWait = 0.5f;
    static constexpr float kShownWait = 3;
    static constexpr float kFade = 0.5f;

    // Schedules the next move: soon when hidden, after a look when shown.
    void InvokeMovement();

  protected:
    void OnFirstFrame() override;

  private:
    void MoveToNextPosition();
};
