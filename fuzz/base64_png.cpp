// Saved pictures and thumbnails as stored: Base64 text of a PNG file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/base64.h"
#include "engine/storage/png.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bytes = engine::DecodeBase64(text);
    if (!bytes) return 0;
    // Decoding is strict: only what the encoder writes is accepted.
    Check(engine::EncodeBase64(*bytes) == text);

    const auto image = engine::DecodePng(*bytes);
    if (image) Check(engine::HasValidSize(*image));
    return 0;
}
