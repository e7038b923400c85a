#pragma once
// The pure rules of the memory game: how many cards a layout deals, its label, the picture pool
// and the swell of a card in the middle of its turn.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Random;
}

namespace memory {

// The board sizes, columns by rows, in the order the options screen offers them.
const std::vector<engine::Vec2>& Setups();
// Integer parts of both sides multiplied, one fewer when odd (the last place stays empty).
int DealtCardCount(engine::Vec2 setup);
// Both sides to the nearest whole number, joined by "x": (2.9, 2) reads "3x2".
std::string SetupLabel(engine::Vec2 setup);
// uniques different pictures out of [0, totalPieces), each twice, in random places.
std::vector<int> DealPool(int totalPieces, int uniques, engine::Random& random);
// Scale of the rotation anchor at turn angle b: 1 at 0° and 180°, 1 + mult from 60° to 120°.
float TurnSwell(float angle, float mult);
// Front shown from 90° to 270°, back up to 90° and from 270° (both at exactly 90° and 270°).
inline bool FrontVisible(float angle) {
    return angle >= 90 && angle <= 270;
}
inline bool BackVisible(float angle) {
    return angle <= 90 || angle >= 270;
}

}  // namespace memory
