// Photo files as a family brings them: the JPEG decoder and the EXIF orientation reader.
#include "engine/storage/jpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const int orientation = engine::ReadExifOrientation(bytes);
    Check(orientation >= 1 && orientation <= 8);
    const auto image = engine::DecodeJpeg(bytes, 64);
    if (!image) return 0;
    Check(engine::HasValidSize(*image));
    Check(std::uint64_t(image->width) * std::uint64_t(image->height) <= engine::kMaxPhotoPixels);
    return 0;
}
