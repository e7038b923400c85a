/*
 * Translates one SDL event at a time into pointer, wheel and key calls on Input, in pixels with
 * the origin at the bottom left. The mouse has one fixed pointer id, while each finger gets a
 * small index that lasts from its touch down to its lift or to the loss of window focus. The
 * finger map is the only state kept between events, so a motion or lift from a finger not in it is
 * ignored.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/key.h"

namespace engine {
namespace {

// Both shift keys give the same Key. Keys without a mapping give Unknown, which Feed drops.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // Android's back key arrives as AC_BACK
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// Without create, an unknown finger gives -2, which callers reject by testing for i >= 0.
int SdlInputBridge::FingerIndex(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -2;
    // The lowest free index, so a lone finger is always 0.
    int index = 0;
    // With 0 and 2 in use, the first pass finds 0 taken and moves on to 1, which is free; the
    // break comes before the increment, so 1 is returned.
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (auto& [id, i] : fingers_) taken = taken || i == index;
        if (!taken) break;
    }
    fingers_[sdlFinger] = index;
    return index;
}

void SdlInputBridge::Feed(const SDL_Event& e, Input& input, int screenWidth, int screenHeight,
                          float windowToPixels) {
    // Window y runs downwards, so it is scaled to pixels and then flipped: at scale 2 on a screen
    // 1000 high, y 100 becomes 800.
    auto mouse = [&](int x, int y) {
        return Vec2{x * windowToPixels, screenHeight - y * windowToPixels};
    };
    // SDL gives touches as fractions of the window, so they need the screen size and not
    // windowToPixels: y 0.25 of 1000 becomes 750.
    auto finger = [&](float x, float y) { return Vec2{x * screenWidth, (1 - y) * screenHeight}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; skipping those keeps one touch from
            // pressing twice, as finger and as mouse.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(kMousePointerId, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(kMousePointerId, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(kMousePointerId, mouse(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            input.PointerDown(FingerIndex(e.tfinger.fingerId, true),
                              finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0)
                input.PointerMove(i, finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0) {
                input.PointerUp(i, finger(e.tfinger.x, e.tfinger.y));
                // Freed only after PointerUp has used the index; the next new finger may then take
                // it.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
            x = e.wheel.mouseX;  // where the pointer was when the wheel turned
            y = e.wheel.mouseY;
#else
            SDL_GetMouseState(&x, &y);
#endif
            // A flipped wheel reports the opposite sign, so -1.5 becomes 1.5 here.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Wheel(mouse(x, y), e.wheel.preciseY * flip);
            break;
        }
        case SDL_KEYDOWN:
            // A held key repeats its down event; only the first is passed on.
            if (!e.key.repeat)
                if (Key k = MapKey(e.key.keysym.sym); k != Key::Unknown) input.KeyDown(k);
            break;
        case SDL_KEYUP:
            if (Key k = MapKey(e.key.keysym.sym); k != Key::Unknown) input.KeyUp(k);
            break;
        case SDL_WINDOWEVENT:
            // The releases may go to another window, so held pointers are cancelled here. With the
            // map cleared, late events from those fingers find no index and are ignored.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.PointerCancel(kMousePointerId);
                for (auto& [id, i] : fingers_) input.PointerCancel(i);
                fingers_.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
