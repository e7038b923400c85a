#pragma once
// A window with an OpenGL ES 2.0 context (8-bit RGBA). Works with SDL's offscreen video driver
// for headless runs. The context stays current on the creating thread for the window's life.
#include <memory>
#include <string>

#include "engine/platform/window_presenter.h"

struct SDL_Window;

namespace engine {

struct GlWindowOptions {
    std::string title = "playpacks";
    int width = 1280, height = 720;
    bool resizable = true;
    bool hidden = false;
    bool fullscreen = false;
};

struct PixelSize {
    int width = 0, height = 0;
};

class GlWindow {
  public:
    // Null when SDL video or an OpenGL ES 2.0 context is unavailable (the reason is logged).
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Shows the frame just drawn; `damage` is what it changed (see WindowPresenter).
    void Present(const Damage& damage);
    // How frames reach the window; frames draw into its own buffer unless KeptFramebuffer.
    PresentPath presentPath() const { return presenter_.path(); }
    PixelSize drawableSize() const;
    // Asks for a drawable of this many pixels (as a turned phone gives); the window system may
    // give another size, which drawableSize() then reports.
    void Resize(int widthPixels, int heightPixels);
    // The display's refresh rate in frames a second; 60 when the system does not say.
    int refreshRate() const;
    // Presenting waits for the display's refresh.
    bool vsync() const { return vsync_ && presenter_.swaps(); }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    SDL_Window* sdlWindow() const { return window_; }

  private:
    GlWindow() = default;
    void UpdateVsync();

    bool videoInitialised_ = false;
    SDL_Window* window_ = nullptr;  // owned; destroyed after the context
    void* context_ = nullptr;       // SDL_GLContext, owned
    bool fullscreen_ = false;
    bool vsync_ = false;
    WindowPresenter presenter_;
};

}  // namespace engine
