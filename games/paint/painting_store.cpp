/*
 * Turns a painting into four text entries of a key-value store and back. The store's methods all
 * take their keys from SaveKeysFor, so saving, loading and listing agree on where things lie.
 * Reads go through reader_ and writes through writer_, which stays null when the store was given
 * as const.
 */
#include "games/paint/painting_store.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "engine/storage/preferences_store.h"

namespace paint {

bool PaintingStore::Has(const SavedPainting& painting) const {
    return reader_.HasKey(SaveKeysFor(painting).painting);
}

PaintingLoad PaintingStore::Load(const SavedPainting& painting) const {
    const SaveKeys keys = SaveKeysFor(painting);
    PaintingLoad out;
    // Stamps are read before the pixels are looked at, so they come back even when the painting is
    // absent or cannot be decoded.
    if (reader_.HasKey(keys.stamps)) out.stamps = reader_.GetString(keys.stamps);
    if (!reader_.HasKey(keys.painting)) return out;
    std::string why;
    auto image = DecodeStoredPicture(reader_.GetString(keys.painting), &why);
    // A picture may decode and still have no valid size, with no reason given; "empty" then keeps
    // the problem text filled, which stored() relies on.
    if (image && engine::HasValidSize(*image))
        out.pixels = std::move(*image);
    else
        out.problem = why.empty() ? "empty" : why;
    return out;
}

std::optional<engine::Image> PaintingStore::LoadThumbnail(const SavedPainting& painting,
                                                          std::string* why) const {
    const std::string key = SaveKeysFor(painting).thumb;
    if (why) why->clear();
    if (!reader_.HasKey(key)) return std::nullopt;
    std::string reason;
    auto thumb = DecodeStoredPicture(reader_.GetString(key), &reason);
    if (thumb && engine::HasValidSize(*thumb)) return thumb;
    if (why) *why = reason.empty() ? "empty" : reason;
    return std::nullopt;
}

std::vector<ListedPainting> PaintingStore::List() const {
    std::vector<ListedPainting> out;
    // Keys that PaintingOfKey does not recognise as a painting are skipped.
    for (const std::string& key : reader_.Keys())
        if (auto painting = PaintingOfKey(key))
            out.push_back({*painting, reader_.GetString(SaveKeysFor(*painting).savedAt)});
    std::sort(out.begin(), out.end(), [](const ListedPainting& a, const ListedPainting& b) {
        return std::tie(a.painting.pack, a.painting.picture) <
               std::tie(b.painting.pack, b.painting.picture);
    });
    return out;
}

SaveOutcome PaintingStore::Save(const SavedPainting& painting, const engine::Image& pixels,
                                std::string_view stamps, const engine::Image& thumbnail,
                                std::chrono::system_clock::time_point when) {
    // Both pictures are encoded before the writer is touched, so a failure changes nothing; a
    // read-only store also reports NotEncoded first.
    const std::string pixelText = EncodeStoredPicture(pixels);
    const std::string thumbText = EncodeStoredPicture(thumbnail);
    // All or none: a half save would pair a painting with another painting's stamps.
    if (pixelText.empty() || thumbText.empty()) return SaveOutcome::NotEncoded;
    if (!writer_) return SaveOutcome::NotWritten;
    const SaveKeys keys = SaveKeysFor(painting);
    writer_->SetString(keys.painting, pixelText);
    writer_->SetString(keys.stamps, stamps);
    writer_->SetString(keys.thumb, thumbText);
    writer_->SetString(keys.savedAt, SaveTimeText(when));
    return writer_->Save() ? SaveOutcome::Saved : SaveOutcome::NotWritten;
}

std::string SaveTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // A four-digit year gives 20 characters, such as "2024-05-01T09:30:00Z", plus the terminator.
    char text[32] = "";
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace paint
