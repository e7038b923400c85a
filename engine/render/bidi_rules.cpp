/*
 * Works out how mixed-direction text is laid out, in steps that pass plain values and share no
 * state. StrengthOf sorts single characters into classes; ParagraphDirection uses it to find a
 * base direction, and ResolveLevels uses it with that direction to give each character a level.
 * VisualOrder works on runs, not characters, so the levels must be grouped into runs before it is
 * called.
 */
#include "engine/render/bidi_rules.h"

#include <algorithm>

namespace engine {

// The order of the tests matters, since the ranges overlap: Arabic digits and marks lie inside the
// right-to-left block, and the joiners 0x200C and 0x200D inside a neutral one, so each is caught
// before the wider range. Whatever no test claims counts as Left.
Strength StrengthOf(char32_t c) {
    if ((c >= U'0' && c <= U'9') || (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9))
        return Strength::Left;  // numbers read left to right in every script
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x591 && c <= 0x5BD) || (c >= 0x610 && c <= 0x61A) ||
        (c >= 0x64B && c <= 0x65F) || c == 0x670 || c == 0x200C || c == 0x200D ||
        (c >= 0xFE00 && c <= 0xFE0F))
        return Strength::Mark;
    if ((c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
        (c >= 0x1E800 && c <= 0x1EFFF))
        return Strength::Right;
    if (c < 0x30 || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
        (c >= 0x7B && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA) || c == 0xD7 || c == 0xF7 ||
        (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x3003))
        return Strength::Neutral;
    return Strength::Left;
}

TextDirection ParagraphDirection(std::u32string_view text, TextDirection fallback) {
    for (char32_t c : text) {
        // StrengthOf calls digits Left, so they are passed over here and below; otherwise a
        // leading number would decide the direction. Text with no letters, or empty text, gives
        // the fallback.
        if (c >= U'0' && c <= U'9') continue;
        const Strength s = StrengthOf(c);
        if (s == Strength::Right) return TextDirection::RightToLeft;
        if (s == Strength::Left && !(c >= 0x660 && c <= 0x669) && !(c >= 0x6F0 && c <= 0x6F9))
            return TextDirection::LeftToRight;
    }
    return fallback;
}

std::vector<int> ResolveLevels(std::u32string_view text, TextDirection paragraph) {
    const int base = paragraph == TextDirection::RightToLeft ? 1 : 0;
    // Left-to-right text needs an even level no lower than the base, so inside a right-to-left
    // paragraph (base 1) it is 2.
    const int left = base == 0 ? 0 : 2, right = 1;
    std::vector<int> levels(text.size(), base);
    std::vector<Strength> strength(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) strength[i] = StrengthOf(text[i]);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (strength[i] == Strength::Left) levels[i] = left;
        if (strength[i] == Strength::Right) levels[i] = right;
    }
    // Neutrals between two strong characters of one direction take it; others the paragraph's.
    for (std::size_t i = 0; i < text.size();) {
        if (strength[i] != Strength::Neutral && strength[i] != Strength::Mark) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() &&
               (strength[end] == Strength::Neutral || strength[end] == Strength::Mark))
            ++end;
        // The text's edges count as the paragraph's direction. In a left-to-right paragraph, a
        // space between two Hebrew words has 1 on both sides and takes 1, while a full stop after
        // the last word has 1 and 0 and falls back to 0.
        const int before = i == 0 ? base : levels[i - 1];
        const int after = end == text.size() ? base : levels[end];
        // Runs forwards so that levels[k - 1] is already final when a mark copies it. A mark at
        // the very start has nothing before it and ends up with the base.
        for (std::size_t k = i; k < end; ++k)
            // A mark belongs to the character before it.
            levels[k] = strength[k] == Strength::Mark && k > 0 ? levels[k - 1]
                        : before == after                      ? before
                                                               : base;
        i = end;
    }
    return levels;
}

std::vector<std::size_t> VisualOrder(const std::vector<int>& runLevels) {
    std::vector<std::size_t> order(runLevels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (runLevels.empty()) return order;
    const int highest = *std::max_element(runLevels.begin(), runLevels.end());
    // With no odd level this stays above the highest, so the loop below never runs and the order
    // is unchanged.
    int lowestOdd = highest + 1;
    for (int l : runLevels)
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    // From the highest level down to the lowest odd one, reverse every stretch at or above it.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            // Levels are read through order, because earlier passes have already moved runs. For
            // levels 1, 2, 2 the pass at 2 gives 0, 2, 1 and the pass at 1 reverses it all to 1,
            // 2, 0: the two left-to-right runs keep their reading order, to the left of the first
            // run.
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<long>(i),
                         order.begin() + static_cast<long>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace engine
