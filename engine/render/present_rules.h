#pragma once
// How a frame reaches the window, as pure rules. Where the window's own buffer keeps its pixels
// between frames, a frame draws only its damaged cells straight into it and presents those;
// elsewhere it draws into a kept framebuffer and copies that whole to the window each frame.
#include <string_view>
#include <vector>

#include "engine/render/damage_tracker.h"

namespace engine {

// Which of its stacks the window system gave the GL context.
enum class SurfaceKind {
    GlxWindow,    // an X window through GLX
    EglWindow,    // a window surface through EGL
    EglPbuffer,   // an EGL pbuffer (SDL's offscreen driver): never swapped
    Unsupported,  // anything else, or not known (the browser's WebGL canvas)
};

// What the surface offers, as found at run time.
struct SurfaceCapabilities {
    SurfaceKind kind = SurfaceKind::Unsupported;
    bool copySubBuffer = false;  // GLX_MESA_copy_sub_buffer: copies back to front, no swap
    bool preservedSwap = false;  // EGL_SWAP_BEHAVIOR set to EGL_BUFFER_PRESERVED and taken
};

enum class PresentPath {
    CopyDamage,       // draw into the back buffer, copy the damaged rectangles to the front
    PreservedSwap,    // draw into the back buffer, which the swap keeps
    KeptSurface,      // draw into the surface, which nothing replaces
    KeptFramebuffer,  // draw into a framebuffer of our own, copy it whole to the window
};

PresentPath ChoosePresentPath(const SurfaceCapabilities& surface);
// Whether frames on this path draw straight into the window's own buffer.
bool DrawsIntoWindow(PresentPath path);
// A line for the log naming the path and why.
std::string_view DescribePresentPath(PresentPath path);

// Damage drawn but not yet presented: a frame's own joined to what came before it unpresented
// (a screenshot's redraw, a frame drawn outside the loop). Past `mostRects` it becomes full.
void AddUnpresented(Damage& pending, const Damage& frame, std::size_t mostRects = 64);
// The rectangles to show of `damage` on a screen of this size: the whole screen when full.
std::vector<PixelRect> RectsToPresent(const Damage& damage, int width, int height);

}  // namespace engine
