#pragma once
// The focus's pure rules, on targets' screen rectangles (pixels, y up): the reading order that
// Tab and the scanning step through, and the nearest target in an arrow's direction.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

enum class FocusDirection { Up, Down, Left, Right };

struct FocusPlace {
    engine::RectF rect;
    // Targets go in groups (a game's pieces before its board's cells); reading order within.
    int group = 0;
};

// Indices of the places in reading order: group by group; within one, lines from the top
// down, each line from the start to the end (right to left when `rightToLeft`). A place
// belongs to a line when its centre lies within the height of the line's first place, or that
// one's centre within its height.
std::vector<std::size_t> ReadingOrder(std::span<const FocusPlace> places, bool rightToLeft);

// The place after (or, with a negative step, before) `current` in `order`, wrapping round;
// the first of the order when `current` is in none.
std::optional<std::size_t> StepInOrder(std::span<const std::size_t> order,
                                       std::optional<std::size_t> current, int step);

// The nearest place in the direction from `from`: its centre must lie beyond `from`'s centre
// that way by more than a quarter of `from`'s size, and a sideways offset counts twice its
// distance, so a neighbour in the same row wins over a nearer one on the next. None when nothing
// lies that way.
std::optional<std::size_t> NearestInDirection(std::span<const FocusPlace> places, std::size_t from,
                                              FocusDirection direction);
