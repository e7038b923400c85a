/*
 * Keeps a list of open controllers in step with SDL's added and removed events, and turns button
 * presses and left-stick motion into navigation intents. Feed takes the events: an added one goes
 * through Open, while the others look their pad up by instance id with Find and are dropped when
 * it is not listed. Each pad holds its own stick position and step state, so two pads do not
 * disturb each other. When the subsystem did not start, Feed does nothing.
 */
#include "engine/platform/sdl_game_pads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

std::optional<NavIntent> ButtonIntent(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return NavIntent::Choose;
        case SDL_CONTROLLER_BUTTON_B:
            return NavIntent::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return NavIntent::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return NavIntent::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return NavIntent::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return NavIntent::Right;
        default:
            return std::nullopt;
    }
}

float AxisValue(Sint16 value) {
    // Sint16 reaches one further below zero than above: -32768 gives about -1.00003, which is
    // clamped to -1.
    return std::clamp(float(value) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

void SdlGamePads::Closer::operator()(_SDL_GameController* pad) const {
    SDL_GameControllerClose(pad);
}

SdlGamePads::SdlGamePads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) LogWarning(std::string("Game pads are not available: ") + SDL_GetError());
}

SdlGamePads::~SdlGamePads() {
    pads_.clear();  // closed before the subsystem goes
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer goes into pads_, so it holds only until a pad is added or erased.
SdlGamePads::Pad* SdlGamePads::Find(int id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void SdlGamePads::Open(int deviceIndex) {
    // Owned from here on, so the early return for a pad already listed gives back this extra open;
    // SDL counts the opens of each controller.
    std::unique_ptr<_SDL_GameController, Closer> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        LogWarning(std::string("A game pad could not be opened: ") + SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    // SDL announces the pads present at start; one opened twice is the same pad.
    if (Find(id)) return;
    const char* name = SDL_GameControllerName(controller.get());
    LogInfo(std::string("Game pad connected: ") + (name ? name : "(unnamed)"));
    Pad pad;
    pad.id = id;
    pad.controller = std::move(controller);
    pads_.push_back(std::move(pad));
}

void SdlGamePads::Feed(const SDL_Event& e, Input& input) {
    if (!started_) return;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, used just for opening; in the other pad events it is
            // the instance id.
            Open(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Find(e.cdevice.which)) LogInfo("Game pad disconnected");
            // Erasing the entry also closes its controller, through Closer.
            std::erase_if(pads_, [&](const Pad& p) { return p.id == e.cdevice.which; });
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (!Find(e.cbutton.which)) break;
            if (auto intent = ButtonIntent(e.cbutton.button)) input.Intend(*intent);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(e.caxis.which);
            if (!pad) break;
            // An event carries one axis, so the other keeps its last value and MoveTo gets the
            // whole position.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->x = AxisValue(e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad->y = AxisValue(e.caxis.value);
            else
                break;
            if (auto intent = pad->stick.MoveTo(pad->x, pad->y)) input.Intend(*intent);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
