/*
 * Each finished choice is the integer 1 stored under a key made of game, pack id and number, and
 * both marking and asking build that key through ProgressKey. PackDone combines these flags with
 * ChoiceCount, which is fixed for the puzzle and memory games but found by probing the pack's
 * resources for differences. Nothing is cached here, so every question reads the preferences or
 * resources again.
 */
#include "packs/progress.h"

#include <array>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/storage/resources.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"

namespace {

constexpr int kPuzzlePictures = 4;
constexpr int kMemoryLayouts = 4;
constexpr int kMostDifferencesPictures = 8;
constexpr int kShippedDifferencesPictures = 4;

// These words become part of the stored keys, so changing one would make progress already saved
// under it read as not done.
const char* GameName(ProgressGame game) {
    switch (game) {
        case ProgressGame::Puzzle:
            return "puzzle";
        case ProgressGame::Differences:
            return "differences";
        case ProgressGame::Memory:
            return "memory";
    }
    return "";
}

}  // namespace

std::string ProgressKey(ProgressGame game, const std::string& packId, int n) {
    return std::string("done-") + GameName(game) + "-" + packId + "-" + std::to_string(n);
}

bool IsDone(engine::Runtime& runtime, ProgressGame game, const std::string& packId, int n) {
    return !packId.empty() && AppPrefs::Of(runtime).GetInt(ProgressKey(game, packId, n), 0) == 1;
}

void MarkDone(engine::Runtime& runtime, ProgressGame game, const std::string& packId, int n) {
    // Numbers count from 1, so 0 is dropped here; there is no upper check against ChoiceCount.
    if (packId.empty() || n < 1) return;
    AppPrefs::Of(runtime).SetInt(ProgressKey(game, packId, n), 1);
}

int ChoiceCount(ProgressGame game, const std::string& packId) {
    switch (game) {
        case ProgressGame::Puzzle:
            return kPuzzlePictures;
        case ProgressGame::Differences:
            return DifferencesPictureCount(packId);
        case ProgressGame::Memory:
            return kMemoryLayouts;
    }
    return 0;
}

bool PackDone(engine::Runtime& runtime, const std::string& packId) {
    for (ProgressGame game :
         {ProgressGame::Puzzle, ProgressGame::Differences, ProgressGame::Memory}) {
        const int count = ChoiceCount(game, packId);
        // Without this a game with no choices would pass the loop below untested and count as
        // finished.
        if (count <= 0) return false;
        for (int n = 1; n <= count; ++n)
            if (!IsDone(runtime, game, packId, n)) return false;
    }
    return true;
}

int DifferencesPictureCount(const std::string& packId) {
    engine::Runtime* rt = engine::Runtime::Current();
    const auto* resources = rt ? rt->app().Find<engine::Resources>() : nullptr;
    // With no running app or no resources to probe, the answer is the fixed four.
    if (!resources) return kShippedDifferencesPictures;
    static constexpr std::array<std::string_view, 1> kPng{".png"};
    int count = 0;
    // The probing stops at the first gap: with pictures 1, 2 and 4 present the count is 2.
    while (count < kMostDifferencesPictures &&
           resources->Exists(
               PackAssetPath(packId, "game_errors_" + std::to_string(count + 1) + "_a"), kPng))
        ++count;
    return count;
}
