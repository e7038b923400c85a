#include "games/puzzle/game_puzzle_options.h"

#include "audio/bgm.h"
#include "shell/analytics_controller.h"

void GamePuzzleOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void GamePuzzleOptions::OnRemoved() {
    const std::string& pack = args.pack.id();
    AnalyticsController::Of(runtime()).LogEvent(
        "game_puzzle_options",
        {{"interacted_with_objects", interactedWithObjects ? "true" : "false"},
         {"current_pack", pack}});
    BasicScreen::OnRemoved();
}
