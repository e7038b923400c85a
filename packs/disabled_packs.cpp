/*
 * Splits a loosely separated list into ids by turning separators into spaces, collapsing them and
 * cutting at each one. The text " abc,, de," becomes "abc de" and gives "abc" and "de".
 */
#include "packs/disabled_packs.h"

namespace {

bool IsTrimmedSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Trim(std::string s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsTrimmedSpace(s[b])) ++b;
    while (e > b && IsTrimmedSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::vector<std::string> ParseDisabledPacks(std::string_view text) {
    std::string s = Trim(std::string(text));
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r' || c == ',') c = ' ';
    // Separators at the ends have only now become spaces; a trailing one left in place would give
    // an empty last id.
    s = Trim(std::move(s));
    // Collapsing runs of spaces leaves single spaces between ids.
    std::string collapsed;
    for (char c : s)
        if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed.push_back(c);

    std::vector<std::string> ids;
    if (collapsed.size() < 3) return ids;
    std::size_t start = 0;
    while (start <= collapsed.size()) {
        const std::size_t space = collapsed.find(' ', start);
        const std::size_t end = space == std::string::npos ? collapsed.size() : space;
        ids.push_back(collapsed.substr(start, end - start));
        // The last id has no space after it, so this is where the loop ends.
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return ids;
}
