/*
 * Works out the board's numbers without touching the scene: the layouts on offer, the cards each
 * one deals, which picture lies where and how far a turning card swells. Chance enters only
 * through the random source handed to DealPool.
 */
#include "games/memory/memory_rules.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"

namespace memory {

const std::vector<engine::Vec2>& Setups() {
    static const std::vector<engine::Vec2> setups{{3, 2}, {4, 3}, {4, 4}, {6, 4}};
    return setups;
}

int DealtCardCount(engine::Vec2 setup) {
    const int cards = static_cast<int>(setup.x) * static_cast<int>(setup.y);
    if (cards <= 0) return 0;
    return cards % 2 == 0 ? cards : cards - 1;
}

std::string SetupLabel(engine::Vec2 setup) {
    return std::to_string(std::llround(setup.x)) + "x" + std::to_string(std::llround(setup.y));
}

std::vector<int> DealPool(int totalPieces, int uniques, engine::Random& random) {
    if (uniques <= 0 || totalPieces <= 0) return {};
    // Each picture makes one pair only.
    if (uniques > totalPieces) uniques = totalPieces;
    std::vector<int> a(static_cast<std::size_t>(totalPieces));
    for (int i = 0; i < totalPieces; ++i) a[static_cast<std::size_t>(i)] = i;
    // This shuffle chooses the pictures, the second one their places. With 3 uniques, i % 3 lays
    // the first three of a out as 0 1 2 0 1 2, so each appears exactly twice.
    engine::Shuffle(a, random);
    std::vector<int> b(static_cast<std::size_t>(2 * uniques));
    for (int i = 0; i < 2 * uniques; ++i)
        b[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i % uniques)];
    engine::Shuffle(b, random);
    return b;
}

float TurnSwell(float angle, float mult) {
    // Both half turns swell alike: 45 and 225 degrees each give 0.75 of mult, so 1.1125 for a mult
    // of 0.15.
    const float half = std::fmod(angle, 180.0f);
    return 1 + mult * engine::Clamp01((1 - std::fabs(2 * half / 180 - 1)) * 1.5f);
}

}  // namespace memory
