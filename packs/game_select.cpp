#include "packs/game_select.h"

#include "audio/bgm.h"
#include "packs/pack_asset_manager.h"
#include "shell/analytics_controller.h"

void GameSelect::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    // Menus keep the home music; only the games switch to the pack's.
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void GameSelect::OnRemoved() {
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    AnalyticsController::Of(runtime()).LogEvent(
        "game_mode_selection", {{"current_pack", packs ? packs->currentPack : ""}});
    BasicScreen::OnRemoved();
}
