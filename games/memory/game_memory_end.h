#pragma once
// The memory end screen: hearts burst again and again, each burst with its sound, until the
// child plays again or goes back.
#include "games/heart_end_screen.h"

class GameMemoryEnd : public HeartEndScreen {};
