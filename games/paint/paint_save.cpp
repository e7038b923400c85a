/*
 * Builds and recognises the keys a painting is stored under, and converts its image to and from
 * Base64 text of a PNG. SaveKeysFor and PaintingOfKey are inverses and must change together.
 */
#include "games/paint/paint_save.h"

#include <charconv>

#include "engine/storage/base64.h"
#include "engine/storage/png.h"

namespace paint {

namespace {

constexpr std::string_view kInfix = "_game_paint_";

}  // namespace

// Pack "farm" and picture 3 give "farm_game_paint_3", and the other three keys add their endings
// to that.
SaveKeys SaveKeysFor(const std::string& pack, int picture) {
    const std::string k = pack + std::string(kInfix) + std::to_string(picture);
    return {k, k + "_paint_stamps", k + "_thumb", k + "_saved_at"};
}

std::optional<SavedPainting> PaintingOfKey(std::string_view key) {
    // Searching from the end keeps a pack whose own name contains the infix whole.
    const std::size_t at = key.rfind(kInfix);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view number = key.substr(at + kInfix.size());
    // Only the plain decimal SaveKeysFor writes: no sign, no leading zero, nothing after.
    if (number.empty() || number.front() < '1' || number.front() > '9') return std::nullopt;
    int picture = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), picture);
    // Rejects numbers too large for an int and keys with an ending: "3_thumb" stops parsing at the
    // underscore.
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return SavedPainting{std::string(key.substr(0, at)), picture};
}

std::string EncodeStoredPicture(const engine::Image& image) {
    auto png = engine::EncodePng(image);
    if (!png) return {};
    return engine::EncodeBase64(png.value());
}

// The reason is written on failure alone, and a null `why` is allowed.
std::optional<engine::Image> DecodeStoredPicture(std::string_view text, std::string* why) {
    auto bytes = engine::DecodeBase64(text);
    if (!bytes) {
        if (why) *why = "not Base64 text";
        return std::nullopt;
    }
    auto image = engine::DecodePng(*bytes);
    if (!image) {
        if (why) *why = "not a PNG image";
        return std::nullopt;
    }
    return std::move(image).value();
}

}  // namespace paint
