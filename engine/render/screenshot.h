#pragma once
// Screenshots: the last frame (rows bottom-up) written upright as a PNG file.
#include <filesystem>

#include "engine/storage/image.h"

namespace engine {

// Logs and returns false when the image is empty or the file cannot be written.
bool SaveScreenshotPng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
