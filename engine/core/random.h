#pragma once
// Seedable uniform random numbers.
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void Seed(std::uint64_t seed) { gen_.seed(seed); }
    // Uniform in [0, 1], both ends included.
    float Value() { return ValueImpl(); }
    // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float Range(float min, float max) {
        // In double: the span of two finite floats may not fit a float.
        return static_cast<float>(double(min) + (double(max) - double(min)) * Value());
    }

  private:
    float ValueImpl() { return static_cast<float>(gen_() % 16777217u) / 16777216.0f; }
    std::mt19937_64 gen_;
};

// Fisher-Yates from the end: for i from length - 1 down to 1, swaps element i with a uniformly
// chosen j in 0..i. Lengths 0 and 1 are left alone. Works on any array-like range.
template <std::ranges::random_access_range R>
void Shuffle(R&& array, Random& random) {
    auto first = std::ranges::begin(array);
    for (int i = static_cast<int>(std::ranges::size(array)) - 1; i >= 1; --i) {
        const int j = random.Range(0, i + 1);
        std::iter_swap(first + i, first + j);
    }
}

}  // namespace engine
