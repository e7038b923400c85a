/*
 * Trims, changes ASCII case and splits strings for the dictionary lookup. Each function returns
 * new strings and leaves its input alone.
 */
#include "localization/word_text.h"

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// The two ends move inwards and stop when they meet, so text of white space alone gives "".
std::string TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// For a<&>b the delimiter is found at 1, so "a" is stored and the search resumes at 4. The
// delimiter must not be empty, since start would then never advance.
std::vector<std::string> SplitAll(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    // The rest after the last delimiter is always added, so an empty text gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}
