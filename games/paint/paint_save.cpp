/*
 * Builds a painting's preference keys and carries images to and from text, through PNG and then
 * Base64 on the way out and in reverse on the way back.
 */
#include "games/paint/paint_save.h"

#include "engine/storage/base64.h"
#include "engine/storage/png.h"

namespace paint {

// Pack "sea" and picture 2 give "sea_game_paint_2" as the base key. Changing any part hides
// paintings stored under the old keys.
SaveKeys SaveKeysFor(const std::string& pack, int picture) {
    const std::string k = pack + "_" + "game_paint_" + std::to_string(picture);
    return {k, k + "_paint_stamps", k + "_thumb"};
}

std::string EncodeStoredPicture(const engine::Image& image) {
    auto png = engine::EncodePng(image);
    if (!png) return {};
    return engine::EncodeBase64(png.value());
}

std::optional<engine::Image> DecodeStoredPicture(std::string_view text, std::string* why) {
    auto bytes = engine::DecodeBase64(text);
    // The reason is written on failure alone; success leaves the caller's string untouched.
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
