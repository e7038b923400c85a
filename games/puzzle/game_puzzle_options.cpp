#include "games/puzzle/game_puzzle_options.h"

#include "audio/bgm.h"
#include "packs/pack_asset_manager.h"
#include "shell/analytics_controller.h"

void GamePuzzleOptions::Init(ScreenController* _screenController) {
    BasicScreen::Init(_screenController);
    if (BGM::instance) BGM::instance->SetState(BGM::State::Home);
}

void GamePuzzleOptions::OnRemoved() {
    const std::string pack =
        PackAssetManager::instance ? PackAssetManager::instance->currentPack : std::string();
    AnalyticsController::Of(runtime()).LogEvent(
        "game_puzzle_options",
        {{"interacted_with_objects", interactedWithObjects ? "true" : "false"},
         {"current_pack", pack}});
    BasicScreen::OnRemoved();
}
