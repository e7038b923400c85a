#include "engine/core/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unbiased, and wide enough that the span of any two ints fits.
    std::uniform_int_distribution<long long> dist(minInclusive,
                                                  static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(gen_));
}

}  // namespace engine
