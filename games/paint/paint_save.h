#pragma once
// The stored form of a painting: its preference keys and the Base64-of-PNG text that the
// painting and its thumbnail are kept in.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/image.h"

namespace paint {

// Which painting: a pack and one of its colouring pictures.
struct SavedPainting {
    std::string pack;
    int picture = 0;  // from 1
    bool operator==(const SavedPainting&) const = default;
};

struct SaveKeys {
    std::string painting;  // K: the drawing texture
    std::string stamps;    // K + "_paint_stamps"
    std::string thumb;     // K + "_thumb"
    std::string savedAt;   // K + "_saved_at": when, in UTC (saves made before it lack it)
};

// K = pack + "_game_paint_" + picture number (from 1).
SaveKeys SaveKeysFor(const std::string& pack, int picture);
inline SaveKeys SaveKeysFor(const SavedPainting& painting) {
    return SaveKeysFor(painting.pack, painting.picture);
}
// The painting whose K this key is; none for any other key (its stamps, its thumbnail, ...).
std::optional<SavedPainting> PaintingOfKey(std::string_view key);

// Base64 text of the PNG of the picture; empty when it cannot be encoded.
std::string EncodeStoredPicture(const engine::Image& image);
// The picture in stored text; none (with the reason) for text that is not Base64 or bytes that
// are not a PNG.
std::optional<engine::Image> DecodeStoredPicture(std::string_view text, std::string* why = nullptr);

}  // namespace paint
