/*
 * Turns a photo file into a picture fit for cutting, each step handing on either an image or the
 * reason it failed. LoadPhoto reads the file within the size limit and passes the bytes on.
 * DecodePhoto decodes them, checks the size and last of all flattens any transparency onto white.
 */
#include "packs/photo_import.h"

#include <algorithm>
#include <string>

#include "engine/storage/file_io.h"
#include "engine/storage/jpeg.h"
#include "engine/storage/png.h"
#include "packs/photo_rules.h"

namespace photo {
namespace {

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

engine::Result<engine::Image> DecodeStored(std::span<const std::uint8_t> bytes) {
    if (engine::LooksLikeJpeg(bytes)) {
        auto image = engine::DecodeJpeg(bytes, kPuzzleShape.width);
        if (!image) return image;
        // Only a JPEG's EXIF orientation is read; a PNG is taken as it lies.
        return Upright(*image, OrientationFromExif(engine::ReadExifOrientation(bytes)));
    }
    if (LooksLikePng(bytes)) return engine::DecodePng(bytes);
    return engine::Result<engine::Image>::Fail("not a JPEG or PNG photo");
}

}  // namespace

engine::Result<engine::Image> DecodePhoto(std::span<const std::uint8_t> bytes) {
    auto image = DecodeStored(bytes);
    if (!image) return image;
    // Measured on the decoded picture, so a JPEG that was scaled down in decoding is judged by its
    // reduced size.
    if (std::min(image->width, image->height) < kMinPhotoSide)
        return engine::Result<engine::Image>::Fail(
            "too small: " + std::to_string(image->width) + " x " + std::to_string(image->height) +
            " pixels (at least " + std::to_string(kMinPhotoSide) + " on each side)");
    FlattenOnWhite(*image);
    return image;
}

engine::Result<engine::Image> LoadPhoto(const std::filesystem::path& file) {
    std::error_code ec;
    // With `ec` passed, exists gives false instead of throwing, so a path that cannot be looked up
    // gets this answer too.
    if (!std::filesystem::exists(file, ec))
        return engine::Result<engine::Image>::Fail("no such file");
    auto bytes = engine::ReadFileBounded(file, kMaxPhotoFileBytes);
    if (!bytes) return engine::Result<engine::Image>::Fail(bytes.error());
    return DecodePhoto(*bytes);
}

}  // namespace photo
