#pragma once
// Shows each rendered frame in the window by the path its surface allows (present_rules): it
// finds out at run time which stack SDL made the GL context with (GLX or EGL) and what that
// surface offers, looking every function up in the libraries SDL has already loaded, so no
// new library is linked. The chosen path is logged once.
#include "engine/render/damage_tracker.h"
#include "engine/render/present_rules.h"

struct SDL_Window;

namespace engine {

class WindowPresenter {
  public:
    // For the window whose context is current.
    static WindowPresenter Start();

    PresentPath path() const { return path_; }
    // Shows what `damage` covers of a frame of this size drawn into the window (all of it for
    // the kept framebuffer, which draws the whole window each frame).
    void Present(SDL_Window* window, const Damage& damage, int width, int height) const;
    // Presenting waits for the display only when it swaps.
    bool swaps() const {
        return path_ != PresentPath::CopyDamage && path_ != PresentPath::KeptSurface;
    }

  private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    PresentPath path_ = PresentPath::KeptFramebuffer;
    CopySubBuffer copySubBuffer_ = nullptr;
    void* display_ = nullptr;     // the X display GLX draws on
    unsigned long drawable_ = 0;  // the window's GLX drawable
};

}  // namespace engine
