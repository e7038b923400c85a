#pragma once
// The jigsaw demo: from home to the chosen picture, then every piece dragged to its place as a
// finger would, until the end screen.
#include "autoplay/demos.h"

DemoEntry PuzzleDemo();
