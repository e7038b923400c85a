#pragma once
// `--demo memory`: from home into the pack's memory game on the chosen layout, a couple of
// misses, then every pair found, to the end screen.
#include "autoplay/demos.h"

DemoEntry MemoryDemo();
