#pragma once
// Base64 with the standard alphabet and '=' padding. Decoding is strict so that text which is
// not exactly what EncodeBase64 would write is refused rather than half-read.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// None unless the text uses only A-Z a-z 0-9 + /, has a length that is a multiple of 4, has
// padding only at the very end (at most two '='), and leaves no non-zero bits in the last
// character before the padding. Whitespace is not skipped.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace engine
