// PNG files of any color type and depth, as packs and saves hold them.
#include "engine/storage/png.h"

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
    const auto image = engine::DecodePng(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    Check(engine::HasValidSize(*image));
    Check(image->width <= engine::kMaxPngDimension && image->height <= engine::kMaxPngDimension);

    // A decoded picture encodes and decodes back to the same pixels.
    const auto encoded = engine::EncodePng(*image);
    Check(static_cast<bool>(encoded));
    const auto again = engine::DecodePng(*encoded);
    Check(again && again->width == image->width && again->height == image->height &&
          again->rgba == image->rgba);
    return 0;
}
