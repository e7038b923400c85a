#pragma once
// Plays an input script into the Input service: the platform calls Feed once per frame, after
// Input::BeginFrame, with the number of the frame (0 for the first frame of the run).
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/input_script.h"

namespace engine {

class Input;

class ScriptedInputPlayer {
  public:
    explicit ScriptedInputPlayer(InputScript script) : script_(std::move(script)) {}

    // Feeds every event due by this frame that was not fed yet, in script order.
    void Feed(Input& input, std::int64_t frame);
    bool finished() const { return next_ >= script_.events.size(); }

  private:
    InputScript script_;
    std::size_t next_ = 0;
};

// Script coordinates (top-left origin, pixels or percentages) to screen pixels, bottom-left.
Vec2 ToScreenPoint(const ScriptCoord& x, const ScriptCoord& y, int screenWidth, int screenHeight);

}  // namespace engine
