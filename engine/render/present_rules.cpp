/*
 * Picks how frames reach the window and works out which pixels to show. ChoosePresentPath maps
 * what the surface can do to a path, and DrawsIntoWindow and DescribePresentPath answer questions
 * about that choice. AddUnpresented gathers damage until it is shown, and RectsToPresent turns the
 * gathered damage into rectangles on the screen. The functions keep no state between calls.
 */
#include "engine/render/present_rules.h"

namespace engine {

PresentPath ChoosePresentPath(const SurfaceCapabilities& surface) {
    switch (surface.kind) {
        case SurfaceKind::GlxWindow:
            // Without the extension a GLX window falls through to the kept framebuffer, as an EGL
            // window does without preserved swaps.
            if (surface.copySubBuffer) return PresentPath::CopyDamage;
            break;
        case SurfaceKind::EglWindow:
            if (surface.preservedSwap) return PresentPath::PreservedSwap;
            break;
        case SurfaceKind::EglPbuffer:
            return PresentPath::KeptSurface;
        case SurfaceKind::Unsupported:
            break;
    }
    return PresentPath::KeptFramebuffer;
}

bool DrawsIntoWindow(PresentPath path) {
    return path != PresentPath::KeptFramebuffer;
}

std::string_view DescribePresentPath(PresentPath path) {
    switch (path) {
        case PresentPath::CopyDamage:
            return "Presenting: damaged cells drawn into the window's back buffer and copied to "
                   "the front (GLX_MESA_copy_sub_buffer)";
        case PresentPath::PreservedSwap:
            return "Presenting: damaged cells drawn into the window's back buffer, kept by the "
                   "swap (EGL_BUFFER_PRESERVED)";
        case PresentPath::KeptSurface:
            return "Presenting: damaged cells drawn into the offscreen surface, which keeps its "
                   "pixels (EGL pbuffer)";
        case PresentPath::KeptFramebuffer:
            break;
    }
    return "Presenting: the window does not keep its pixels; damaged cells drawn into a kept "
           "framebuffer, copied whole to the window each frame";
}

void AddUnpresented(Damage& pending, const Damage& frame, std::size_t mostRects) {
    if (pending.full) return;
    // A default Damage is full. With a limit of 64, 60 pending and 4 new rectangles are still
    // listed, while 60 and 5 become full.
    if (frame.full || pending.rects.size() + frame.rects.size() > mostRects) {
        pending = Damage{};
        return;
    }
    pending.rects.insert(pending.rects.end(), frame.rects.begin(), frame.rects.end());
}

std::vector<PixelRect> RectsToPresent(const Damage& damage, int width, int height) {
    const PixelRect screen{0, 0, width, height};
    // A screen without area gives an empty list, even for full damage.
    if (damage.full) return screen.empty() ? std::vector<PixelRect>{} : std::vector{screen};
    std::vector<PixelRect> rects;
    for (const PixelRect& r : damage.rects)
        if (const PixelRect on = Intersect(r, screen); !on.empty()) rects.push_back(on);
    return rects;
}

}  // namespace engine
