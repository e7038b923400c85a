#pragma once
// Right-to-left text among left-to-right text, simplified from Unicode's bidirectional rules to
// what the app's texts hold: Hebrew and Arabic letters run right to left, other letters and
// every number left to right, and spaces and punctuation follow their neighbours when both run
// the same way, else the paragraph's direction. Embeddings and explicit marks are not read.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace engine {

enum class Strength { Left, Right, Neutral, Mark };

Strength StrengthOf(char32_t c);

// The direction of the text's first letter that has one (numbers do not count), else the
// fallback: an English licence in an Arabic screen still runs left to right.
TextDirection ParagraphDirection(std::u32string_view text, TextDirection fallback);

// Each character's level: even runs left to right, odd right to left (0 or 1 in a
// left-to-right paragraph, 1 or 2 in a right-to-left one).
std::vector<int> ResolveLevels(std::u32string_view text, TextDirection paragraph);

// The order in which runs of the given levels (in reading order) appear from left to right.
std::vector<std::size_t> VisualOrder(const std::vector<int>& runLevels);

}  // namespace engine
