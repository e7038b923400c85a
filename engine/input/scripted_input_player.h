#pragma once
// Plays an input script into the Input service: the platform calls Feed once per frame, after
// Input::BeginFrame, with the number of the frame (0 for the first frame of the run).
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/input/input_script.h"

namespace engine {

class Input;

class ScriptedInputPlayer {
  public:
    explicit ScriptedInputPlayer(InputScript script) : script_(std::move(script)) {}

    // Resizes the window to width x height pixels and tells the Input service its new size,
    // so the events after it in the same frame read it.
    using ResizeWindow = std::function<void(int width, int height)>;

    // Feeds every event due by this frame that was not fed yet, in script order. Without a
    // resize function a resize only changes the size the Input service reports.
    void Feed(Input& input, std::int64_t frame, const ResizeWindow& resize = {});
    bool finished() const { return next_ >= script_.events.size(); }
    const InputScript& script() const { return script_; }

  private:
    InputScript script_;
    std::size_t next_ = 0;
};

// Script coordinates (top-left origin, pixels or percentages) to screen pixels, bottom-left.
Vec2 ToScreenPoint(const ScriptCoord& x, const ScriptCoord& y, int screenWidth, int screenHeight);

}  // namespace engine
