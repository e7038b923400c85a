#pragma once
// The painting demo: from home to the chosen picture, fills in several colours, three stamps, a
// pinch in and out, a save, and back to the same picture to check that everything came back.
#include "scenes/demos.h"

DemoEntry PaintDemo();
// From home to the paint options screen, which stays shown at the end.
DemoEntry PaintOptionsDemo();
