#include "games/memory/game_memory_options.h"

#include "audio/bgm.h"
#include "shell/analytics_controller.h"

void GameMemoryOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void GameMemoryOptions::OnRemoved() {
    AnalyticsController::Of(runtime()).LogEvent(
        "game_memory_options",
        {{"interacted_with_objects", interactedWithObjects_ ? "true" : "false"},
         {"current_pack", args.pack.id()}});
    BasicScreen::OnRemoved();
}
