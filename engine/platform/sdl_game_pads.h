#pragma once
// Game pads through SDL's game controller API, on the desktop and in the browser: the d-pad and
// the left stick move the focus, A chooses and B goes back, as navigation intents fed to the
// Input service. Pads may come and go while the app runs; each is opened when SDL announces it.
#include <memory>
#include <vector>

#include "engine/input/stick_steps.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

class SdlGamePads {
  public:
    // Starts SDL's game controller subsystem (a clear log line and no pads when it cannot).
    SdlGamePads();
    ~SdlGamePads();
    SdlGamePads(const SdlGamePads&) = delete;
    SdlGamePads& operator=(const SdlGamePads&) = delete;

    void Feed(const SDL_Event& e, Input& input);
    int count() const { return int(pads_.size()); }

  private:
    struct Closer {
        void operator()(_SDL_GameController* pad) const;
    };
    struct Pad {
        int id = 0;  // SDL's instance id, which the pad's events carry
        std::unique_ptr<_SDL_GameController, Closer> controller;
        StickSteps stick;
        float x = 0, y = 0;
    };
    void Open(int deviceIndex);
    Pad* Find(int id);

    bool started_ = false;
    std::vector<Pad> pads_;
};

}  // namespace engine
