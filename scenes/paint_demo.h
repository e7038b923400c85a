#pragma once
// The painting demo: from home to the chosen picture, fills in several colours, three stamps, a
// pinch in and out, a save, and back to the same picture to check that everything came back.
#include "scenes/demos.h"

DemoEntry PaintDemo();
// From home to the paint options screen, which stays shown at the end.
DemoEntry PaintOptionsDemo();
// Opens the chosen picture and saves it over and over, each save different from the last, until
// the program is stopped: for the kill test. Each round clears the picture, fills the background
// with the palette colour after the saved one (of the first kSaveLoopColours) and places
// SaveLoopStamps(colour) stamps, so a reader can tell whether the three stored keys belong
// together.
DemoEntry PaintSaveLoopDemo();
constexpr int kSaveLoopColours = 6;  // the rest may sit below the palette's fold
constexpr int SaveLoopStamps(int colour) {
    return colour % 3 + 1;
}
