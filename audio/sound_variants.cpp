/*
 * Turns a sound name with bracketed choices into one plain name by cutting it at the brackets and
 * picking one entry from each list.
 */
#include "audio/sound_variants.h"

#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace {

// Keeps empty parts, so "a;;b" gives three and even an empty text gives one; the caller's parts[0]
// and its pick rely on that. The views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ExpandSoundVariants(const std::string& name, engine::Random* random) {
    if (name.find('[') == std::string::npos) return name;
    std::string out;
    for (std::string_view piece : Split(name, '[')) {
        if (piece.find(']') == std::string_view::npos) {
            out += piece;
            continue;
        }
        // For "ui_click_[1;2]" the second piece is "1;2]", which splits into the list "1;2" and an
        // empty tail.
        const auto parts = Split(piece, ']');
        const auto alternatives = Split(parts[0], ';');
        const int n = static_cast<int>(alternatives.size());
        const int pick = random ? random->Range(0, n) : 0;
        out += Trim(alternatives[static_cast<std::size_t>(pick)]);
        if (parts.size() == 2) out += parts[1];
    }
    return out;
}
