/*
 * Works out size floors in pixels from a plain Display, then converts the touch floor to layout
 * units for the running app. A known density decides by physical size; otherwise the screen's
 * proportions choose the share.
 */
#include "shell/touch_floor.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace layout {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
// Measured inches or the browser's (CSS pixels at 96 an inch): phones stay under 5 either way.
constexpr float kLargestPhoneInches = 5;
constexpr float kLeastPhoneAspect = 1.7f;

float Shorter(Display d) {
    return std::min(d.pixels.x, d.pixels.y);
}

}  // namespace

bool PhoneSized(Display display) {
    const float shorter = Shorter(display);
    if (shorter <= 0) return false;
    // 1080 pixels at 400 dots an inch are 2.7 inches, a phone; exactly 5 inches is not.
    if (display.dpi > 0) return shorter / display.dpi < kLargestPhoneInches;
    // 1920 by 1080 gives 1.78, a phone; 1280 by 800 gives 1.6, a tablet.
    return std::max(display.pixels.x, display.pixels.y) / shorter >= kLeastPhoneAspect;
}

float TouchFloor(Display display, Hands hands) {
    // At 254 dots an inch a child's 9 mm come to 90 pixels. Without a density the hand makes no
    // difference, only the share does.
    if (display.dpi > 0)
        return (hands == Hands::Child ? kChildMillimetres : kGrownUpMillimetres) * display.dpi /
               kMillimetresPerInch;
    return (PhoneSized(display) ? kPhoneShare : kTabletShare) * Shorter(display);
}

float GrownUpTextFloor(Display display) {
    return kGrownUpTextShare * Shorter(display);
}

Display CurrentDisplay(const engine::Runtime& runtime) {
    Display d;
    if (const auto* camera = runtime.app().Find<engine::Camera>())
        d.pixels = {float(camera->screenWidth()), float(camera->screenHeight())};
    if (const auto* device = runtime.app().Find<engine::Device>()) d.dpi = device->measuredDpi;
    return d;
}

float UnitsPerPixel(const engine::Runtime& runtime) {
    const auto* camera = runtime.app().Find<engine::Camera>();
    if (!camera || camera->screenHeight() <= 0) return 1;
    // A view 1080 units high on 2160 pixels gives 0.5, so a floor of 90 pixels becomes 45 units.
    return camera->viewHeight() / float(camera->screenHeight());
}

float TouchFloorUnits(const engine::Runtime& runtime, Hands hands) {
    return TouchFloor(CurrentDisplay(runtime), hands) * UnitsPerPixel(runtime);
}

}  // namespace layout
