#pragma once
// The spot-the-differences demo: from home to the chosen picture, a few misses, every
// difference (one of them twice), then the end screen.
#include "autoplay/demos.h"

DemoEntry DifferencesDemo();
