#pragma once
// A family's photo file read, decoded and turned upright, ready to be cut into a pack's
// pictures; or, for a file that cannot be used, the reason in words a grown-up understands.
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/result.h"
#include "engine/storage/image.h"

namespace photo {

// Larger files are refused unread.
inline constexpr std::uintmax_t kMaxPhotoFileBytes = 64ull * 1024 * 1024;

// JPEG or PNG bytes as an upright, opaque picture whose shorter side is at least
// kMinPhotoSide; a large JPEG comes out scaled down, still larger than the packs' pictures.
engine::Result<engine::Image> DecodePhoto(std::span<const std::uint8_t> bytes);

// The same from a file.
engine::Result<engine::Image> LoadPhoto(const std::filesystem::path& file);

}  // namespace photo
