#pragma once
// JPEG decoding of photos into 8-bit RGBA pictures with rows bottom-up (see image.h), and the
// camera's orientation read from the file's EXIF block. Photos come from outside: sizes are
// bounded before anything is allocated, and a damaged or cut-short file is refused rather than
// shown half grey.
#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/storage/image.h"

namespace engine {

// Photos whose header claims more pixels than this are refused before decoding.
inline constexpr std::uint64_t kMaxPhotoPixels = 64ull * 1000 * 1000;

// True when the bytes start like a JPEG file (the start-of-image marker).
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// Decodes the picture as stored (no orientation applied). When `keepSideAtLeast` is positive,
// libjpeg's own scaling (1/2, 1/4, 1/8) shrinks the picture while its shorter side stays at
// least that long, so a large photo never costs its full size in memory.
Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, int keepSideAtLeast = 0);

// The EXIF orientation tag (1 to 8) of a JPEG file; 1 (as stored) when the file has none or
// the block is malformed.
int ReadExifOrientation(std::span<const std::uint8_t> bytes);

}  // namespace engine
