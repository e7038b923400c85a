#pragma once
// PNG decoding and encoding of 8-bit RGBA pictures whose rows are kept bottom-up (see image.h).
// Files hold the picture upright, so both directions flip the row order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/image.h"

namespace engine {

// Largest width or height accepted, and largest pixel count, so hostile headers cannot make
// the decoder allocate huge buffers.
inline constexpr int kMaxPngDimension = 16384;
inline constexpr std::uint64_t kMaxPngPixels = 1ull << 25;  // 128 MiB of RGBA

// Any color type and bit depth, expanded to 8-bit RGBA (16-bit samples are scaled, grey is
// copied to R, G and B, missing alpha is 255). Malformed or truncated input fails; no gamma or
// color-space conversion is applied.
Result<Image> DecodePng(std::span<const std::uint8_t> bytes);

// Fails when the buffer is not width * height * 4 bytes or a side exceeds kMaxPngDimension.
Result<std::vector<std::uint8_t>> EncodePng(const Image& image);

// Reads and decodes a file; a missing file is a failure like any other.
Result<Image> LoadPngFile(const std::filesystem::path& file);

// Width and height from the file's header, without decoding; none for anything not a PNG.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);

// Whether the file ends with the closing chunk every whole PNG ends with: a file cut short (a
// copy or a disk that failed part way) does not, and is known without decoding it.
bool PngEndsWhole(const std::filesystem::path& file);

// Encodes and replaces the file atomically; logs and returns false on failure.
bool SavePngFile(const std::filesystem::path& file, const Image& image);

}  // namespace engine
