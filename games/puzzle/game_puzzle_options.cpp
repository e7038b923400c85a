/*
 * Sets up the choice of puzzle pictures: buttons beyond the pack's pictures are hidden, and so is
 * the choice of size when the number of pieces is fixed.
 */
#include "games/puzzle/game_puzzle_options.h"

#include "audio/bgm.h"
#include "engine/core/scene_object.h"
#include "games/fixed_count.h"
#include "games/puzzle/puzzle_size_choice.h"
#include "packs/pack_contents.h"
#include "shell/analytics_controller.h"

void GamePuzzleOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    const int pictures = PuzzlePictureCount(runtime(), args.pack);
    // Choices count from 1: with four pictures, hiding starts at Choice_5 and stops at the first
    // name not found, so the names must run without a gap.
    for (int i = pictures + 1;
         engine::SceneObject* choice = object().Find("Pictures/Choice_" + std::to_string(i)); ++i)
        choice->SetActive(false);
    if (FixedPieceCount(runtime())) HideCountChoice(object(), "Sizes", "Pictures");
}

void GamePuzzleOptions::OnDestroyed() {
    const std::string& pack = args.pack.id();
    AnalyticsController::Of(runtime()).LogEvent(
        "game_puzzle_options",
        {{"interacted_with_objects", interactedWithObjects ? "true" : "false"},
         {"current_pack", pack}});
    BasicScreen::OnDestroyed();
}
