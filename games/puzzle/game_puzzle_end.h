#pragma once
// The puzzle's end screen: the solved picture and hearts that burst again and again, each
// burst with its sound.
#include "games/heart_end_screen.h"

class GamePuzzleEnd : public HeartEndScreen {};
