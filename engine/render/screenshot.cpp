/*
 * Turns an image into a PNG file by checking its size, encoding it and writing it, where the first
 * step to fail logs its reason and gives false.
 */
#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/png.h"

namespace engine {

bool SaveScreenshotPng(const Image& image, const std::filesystem::path& path) {
    if (!HasValidSize(image)) {
        LogError("Screenshot: no frame to save to " + path.string());
        return false;
    }
    auto png = EncodePng(image);
    if (!png) {
        LogError("Screenshot: " + png.error());
        return false;
    }
    // Encoding has finished by now, so a failure there leaves the path untouched.
    if (!WriteFileAtomically(path, *png)) {
        LogError("Screenshot: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
