#pragma once
// Turns SDL's mouse, touch and key events into the Input service's pointers and keys.
#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Input;

class SdlInputBridge {
  public:
    // windowToPixels scales window coordinates to drawable pixels (high-density screens).
    void Feed(const SDL_Event& e, Input& input, int screenWidth, int screenHeight,
              float windowToPixels);

  private:
    int FingerIndex(std::int64_t sdlFinger, bool create);
    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
