#include "engine/ui/line_break_rules.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

bool IsWideScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // ideographs, later extensions
}

// Marks that close a phrase or lengthen a sound: never first on a line.
constexpr std::array<char32_t, 32> kNoBreakBefore{
    U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
    U'】', U'〉', U'》', U'〕', U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ',
    U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ッ', U'ャ', U'ュ', U'ョ', U'…'};
// Marks that open a phrase: never last on a line.
constexpr std::array<char32_t, 8> kNoBreakAfter{U'（', U'「', U'『', U'【',
                                                U'〈', U'《', U'〔', U'“'};

template <std::size_t N>
bool In(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == 0x3000 || c == 0x200B;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (!IsWideScript(before) && !IsWideScript(after)) return false;
    // Korean keeps its words whole and breaks at its spaces.
    const auto hangul = [](char32_t c) { return c >= 0xAC00 && c <= 0xD7AF; };
    if (hangul(before) || hangul(after)) return false;
    return !In(kNoBreakBefore, after) && !In(kNoBreakAfter, before) && after != U'!' &&
           after != U'?' && after != U'.' && after != U',';
}

}  // namespace engine
