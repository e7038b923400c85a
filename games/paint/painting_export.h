#pragma once
// Saved paintings as PNG files for grown-ups to keep: each one put together on the CPU from its
// stored form (paper, painting, outlines, stamps) exactly as the paint screen shows it, at the
// picture's full size, and written into a folder without ever replacing a file there. Nothing
// stored can crash it: stamps are clipped to the sheet, and those at no sane place are skipped.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/image.h"
#include "games/paint/paint_save.h"

namespace engine {
class PreferencesStore;
class Resources;
}  // namespace engine

namespace paint {

// The drawing area's side in layout units; stamps are stored in these units from its centre.
constexpr float kSheetUnits = 1800;
// The outlines' ink and the paper under the painting.
constexpr engine::Rgba kLineInk{46, 41, 61, 255};
constexpr engine::Rgba kPaper{255, 255, 255, 255};

struct PlacedStamp {
    const engine::Image* sprite = nullptr;
    engine::Vec2 centre;  // in painting pixels, rows bottom-up
    engine::Vec2 size;
};

// The painting as shown: the paper, the painting over it, the outlines over that, then the
// stamps in the order given, each scaled with bilinear filtering as the screen draws it.
engine::Image ComposePainting(const engine::Image& painting, const engine::Image& picture,
                              std::span<const PlacedStamp> stamps);

// Whether a stored stamp's position (in sheet units from the centre) is a place on or near the
// sheet: finite and at most a sheet's side from its centre. Any other is no place a child put it.
bool IsSaneStampPosition(engine::Vec2 pos);

// "<pack>-<picture>-<date>.png" for the first attempt, then "-2", "-3", ... before ".png".
std::string PaintingFileName(const SavedPainting& painting, std::string_view date, int attempt);

// Writes every saved painting in the store, one at a time, whether or not its pack is in the
// content (then without its outlines). Each file is written whole under a new name or not at
// all; nothing is ever replaced.
class PaintingExport {
  public:
    PaintingExport(const engine::Resources& content, const engine::PreferencesStore& store,
                   std::filesystem::path folder, std::string date);

    // Makes the folder when missing; false (with the reason) when it cannot be written to.
    bool OpenFolder(std::string* why);
    // Writes the next painting; false when none is left. A painting that cannot be read or
    // written is logged, counted as failed and skipped; one written without its outlines or
    // some of its stamps is logged and counted as incomplete.
    bool WriteNext();
    void WriteAll() {
        while (WriteNext()) {
        }
    }

    std::size_t total() const { return paintings_.size(); }
    std::size_t done() const { return next_; }
    const std::vector<std::filesystem::path>& written() const { return written_; }
    std::size_t failed() const { return failed_; }
    // Written, but without something the content lacks (outlines, stamps).
    std::size_t incomplete() const { return incomplete_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    enum class Outcome { Written, Incomplete, Failed };
    Outcome Write(const SavedPainting& painting);

    const engine::Resources& content_;
    const engine::PreferencesStore& store_;
    std::filesystem::path folder_;
    std::string date_;
    std::vector<SavedPainting> paintings_;
    std::size_t next_ = 0;
    std::vector<std::filesystem::path> written_;
    std::size_t failed_ = 0;
    std::size_t incomplete_ = 0;
};

// Today's date as YYYY-MM-DD in local time.
std::string TodayForFileNames();

}  // namespace paint
