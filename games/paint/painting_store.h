#pragma once
// The one owner of a painting's stored form: its pixels, its stamps' text, its thumbnail and
// when it was saved, written together in one transaction and read back as pixels. The paint
// screen, the export and the tests all read and write paintings through it, so the keys and
// the encodings live in one place (paint_save.h) and old saves read as they always did.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/image.h"
#include "games/paint/paint_save.h"

namespace engine {
class PreferencesStore;
}

namespace paint {

// What the store holds for one painting.
struct PaintingLoad {
    std::optional<engine::Image> pixels;  // rows from the bottom up; none when absent or unreadable
    std::optional<std::string> stamps;    // their stored text; none when absent
    std::string problem;                  // why stored pixels could not be read ("" when fine)
    bool stored() const { return pixels.has_value() || !problem.empty(); }
};

enum class SaveOutcome {
    Saved,       // on disk (or in the memory store chosen for the run)
    NotEncoded,  // a picture could not be encoded: nothing was written
    NotWritten,  // the store refused or failed the commit: the last save on disk is kept
};

struct ListedPainting {
    SavedPainting painting;
    std::string savedAt;  // "YYYY-MM-DDTHH:MM:SSZ"; empty for saves made before dates were kept
};

class PaintingStore {
  public:
    static constexpr int kThumbnailSide = 256;

    // Reads and writes.
    explicit PaintingStore(engine::PreferencesStore& store) : reader_(store), writer_(&store) {}
    // Only reads: every save is refused.
    explicit PaintingStore(const engine::PreferencesStore& store) : reader_(store) {}

    bool Has(const SavedPainting& painting) const;
    PaintingLoad Load(const SavedPainting& painting) const;
    // The thumbnail; none (with the reason, "" when there is none at all) when it cannot be shown.
    std::optional<engine::Image> LoadThumbnail(const SavedPainting& painting,
                                               std::string* why = nullptr) const;
    // Every painting the store holds, by pack, then picture number.
    std::vector<ListedPainting> List() const;

    // Replaces the stored painting with these pixels, stamps and thumbnail, and commits them
    // (with everything else written so far) at once, in one transaction: all of them land or
    // none does.
    SaveOutcome Save(const SavedPainting& painting, const engine::Image& pixels,
                     std::string_view stamps, const engine::Image& thumbnail,
                     std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

  private:
    const engine::PreferencesStore& reader_;
    engine::PreferencesStore* writer_ = nullptr;
};

// The stored form of a save time: "YYYY-MM-DDTHH:MM:SSZ".
std::string SaveTimeText(std::chrono::system_clock::time_point when);

}  // namespace paint
