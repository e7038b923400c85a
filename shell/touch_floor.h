#pragma once
// How big a control must be for the hand that uses it, and how big a grown-up's text: by
// physical size where the display's density is known (a three-year-old's fingertip is about
// 9 mm across), else as a part of the screen's shorter side, more of it on a phone than on a
// tablet, whose pixels cover more of a hand.
#include "engine/core/math.h"

namespace engine {
class Runtime;
}

namespace layout {

enum class Hands { Child, GrownUp };

struct Display {
    engine::Vec2 pixels;  // width and height
    float dpi = 0;        // measured dots per inch; 0 when unknown
};

inline constexpr float kChildMillimetres = 9;
inline constexpr float kGrownUpMillimetres = 7;
inline constexpr float kPhoneShare = 0.07f;   // of the shorter side, density unknown
inline constexpr float kTabletShare = 0.05f;  // likewise
inline constexpr float kGrownUpTextShare = 0.025f;

// A phone rather than a tablet: under 5 in across where the density is known, else a screen
// at least 1.7 times as long as it is wide (16:9 and taller; tablets are 4:3 to 16:10).
bool PhoneSized(Display display);
// The smallest side a control may have, in pixels.
float TouchFloor(Display display, Hands hands);
// The smallest font size, in pixels, of a text in a grown-ups' popup.
float GrownUpTextFloor(Display display);

// The screen the runtime shows, with the density the device measured.
Display CurrentDisplay(const engine::Runtime& runtime);
// Layout units per screen pixel on that screen (1 without a camera).
float UnitsPerPixel(const engine::Runtime& runtime);
// TouchFloor on the runtime's screen, in layout units.
float TouchFloorUnits(const engine::Runtime& runtime, Hands hands);

}  // namespace layout
