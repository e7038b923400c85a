#pragma once
// Small text helpers of the word lookup.
#include <string>
#include <string_view>
#include <vector>

// Without white space at both ends.
std::string TrimWhiteSpace(std::string_view text);
// ASCII letters in upper or lower case; other bytes (UTF-8 included) unchanged.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
// Pieces between every occurrence of the delimiter; empty pieces stay.
std::vector<std::string> SplitAll(std::string_view text, std::string_view delimiter);
