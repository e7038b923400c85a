/*
 * Keeps a pack's piece count as a plain integer preference and turns it back into a count the game
 * offers, or into the default when it can't. A fixed count, the same for all packs, overrides the
 * remembered one when a puzzle is cut. The buttons on the options screen read and write only the
 * remembered count, so fixing a count leaves the child's choice as it was.
 */
#include "games/puzzle/puzzle_size_choice.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "games/chosen_mark.h"
#include "games/fixed_count.h"
#include "prefs/app_prefs.h"
#include "shell/basic_screen.h"

std::string PieceCountKey(const std::string& packId) {
    return "puzzle_pieces_" + packId;
}

puzzle::PieceCount RememberedPieceCount(engine::Runtime& runtime, const std::string& packId) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    const std::string key = PieceCountKey(packId);
    if (packId.empty() || !prefs.HasKey(key)) return puzzle::kDefaultPieceCount;
    const int stored = prefs.GetInt(key, puzzle::PiecesIn(puzzle::kDefaultPieceCount));
    // A number the game does not offer is logged but left in the preferences, so the next read
    // logs it again.
    if (const auto count = puzzle::PieceCountOf(stored)) return *count;
    engine::LogWarning("Puzzle: \"" + key + "\" holds " + std::to_string(stored) +
                       ", not a piece count the game offers; cutting " +
                       std::to_string(puzzle::PiecesIn(puzzle::kDefaultPieceCount)) + " pieces.");
    return puzzle::kDefaultPieceCount;
}

void RememberPieceCount(engine::Runtime& runtime, const std::string& packId,
                        puzzle::PieceCount count) {
    // Without a pack nothing is stored; a choice made in PuzzleSizeChoice then lasts only in
    // chosen_.
    if (packId.empty()) return;
    AppPrefs::Of(runtime).SetInt(PieceCountKey(packId), puzzle::PiecesIn(count));
}

std::optional<puzzle::PieceCount> FixedPieceCount(engine::Runtime& runtime) {
    const auto fixed = FixedCount(runtime, kFixedPiecesKey,
                                  [](int n) { return puzzle::PieceCountOf(n).has_value(); });
    return fixed ? puzzle::PieceCountOf(*fixed) : std::nullopt;
}

void FixPieceCount(engine::Runtime& runtime, std::optional<puzzle::PieceCount> count) {
    SetFixedCount(runtime, kFixedPiecesKey,
                  count ? std::optional<int>(puzzle::PiecesIn(*count)) : std::nullopt);
}

puzzle::PieceCount PlayedPieceCount(engine::Runtime& runtime, const std::string& packId) {
    // value_or evaluates its argument first, so the remembered count is read, and a bad one
    // logged, even when a fixed count wins.
    return FixedPieceCount(runtime).value_or(RememberedPieceCount(runtime, packId));
}

std::string PuzzleSizeChoice::PackOfScreen() const {
    const ScreenArgs* args = ScreenArgsOf(object());
    return args ? args->pack.id() : std::string();
}

void PuzzleSizeChoice::OnCreate() {
    chosen_ = RememberedPieceCount(runtime(), PackOfScreen());
    Mark();
}

void PuzzleSizeChoice::Choose(puzzle::PieceCount count) {
    chosen_ = count;
    RememberPieceCount(runtime(), PackOfScreen(), count);
    Mark();
}

// Goes over every option, so the button chosen before loses its mark in the same pass.
void PuzzleSizeChoice::Mark() {
    for (const Option& option : options)
        MarkChosen(option.cell, option.mark, option.count == chosen_);
}
