#pragma once
// Small utilities shared by the games.
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/runtime.h"

class GameUtils {
  public:
    // Fisher-Yates from the end: for i from length - 1 down to 1, swaps element i with a
    // uniformly chosen j in 0..i. Lengths 0 and 1 are left alone. Works on any array-like
    // range (std::vector, std::array, C arrays, spans).
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& array, engine::Random& random) {
        auto first = std::ranges::begin(array);
        for (int i = static_cast<int>(std::ranges::size(array)) - 1; i >= 1; --i) {
            const int j = random.Range(0, i + 1);
            std::iter_swap(first + i, first + j);
        }
    }
    // The same with the running runtime's random numbers (left alone without a runtime).
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& array) {
        if (engine::Runtime* rt = engine::Runtime::Current()) Shuffle(array, rt->random());
    }
};
