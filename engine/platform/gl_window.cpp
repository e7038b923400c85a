/*
 * Opens an SDL window with an OpenGL ES 2.0 context and keeps its size, fullscreen and vsync
 * state. Create runs in a fixed order: video subsystem, GL attributes, window, context, then vsync
 * and the presenter, which come after the context. Each step that succeeds is recorded in a
 * member, and the destructor undoes the recorded ones in reverse. Later calls ask SDL for the
 * current size instead of storing one, so they follow changes made by the window system.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options) {
    // Owned from the start, so that an early return below runs the destructor, which releases just
    // the steps already taken.
    std::unique_ptr<GlWindow> w(new GlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("GlWindow: SDL video is unavailable: ") + SDL_GetError());
        return nullptr;
    }
    w->videoInitialised_ = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
#ifndef __EMSCRIPTEN__
    // A frame drawn into the window's own buffer masks its damaged cells in the stencil.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
#endif

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        LogError(std::string("GlWindow: cannot create a window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        LogError(std::string("GlWindow: OpenGL ES 2.0 is unavailable: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    w->UpdateVsync();
    w->presenter_ = WindowPresenter::Start();
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Present(const Damage& damage) {
    const PixelSize size = drawableSize();
    presenter_.Present(window_, damage, size.width, size.height);
}

PixelSize GlWindow::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

void GlWindow::Resize(int widthPixels, int heightPixels) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const PixelSize now = drawableSize();
    // Window sizes are in points, which a high-density screen packs several pixels into.
    const double ratio = w > 0 && now.width > 0 ? double(now.width) / w : 1.0;
    // With a window 640 points wide and a drawable of 1280 pixels the ratio is 2, so a request for
    // 1001 pixels becomes 501 points; adding 0.5 rounds to nearest.
    SDL_SetWindowSize(window_, static_cast<int>(widthPixels / ratio + 0.5),
                      static_cast<int>(heightPixels / ratio + 0.5));
}

int GlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unspecified, which also leads to the fallback.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GlWindow::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning(std::string("GlWindow: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    // Recorded only once SDL has accepted the change, so a refusal leaves the flag matching the
    // window and a later toggle tries again.
    fullscreen_ = on;
    UpdateVsync();
}

void GlWindow::UpdateVsync() {
#ifdef __EMSCRIPTEN__
    // The browser paces frames by its animation frames, which follow the display.
    vsync_ = true;
#else
    // Vsync when windowed; fullscreen keeps the driver's choice. A driver may refuse either way.
    if (!fullscreen_ && SDL_GL_SetSwapInterval(1) != 0)
        LogInfo(std::string("GlWindow: vsync unavailable: ") + SDL_GetError());
    // Read back instead of assumed, since the request may have been refused; a negative interval,
    // SDL's adaptive vsync, counts as on.
    vsync_ = SDL_GL_GetSwapInterval() != 0;
#endif
}

}  // namespace engine
