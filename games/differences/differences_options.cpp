/*
 * Switches the music to the home state when the picture choice opens and logs an analytics event
 * when it goes, with an empty pack name if there is no pack manager.
 */
#include "games/differences/differences_options.h"

#include "audio/bgm.h"
#include "packs/pack_asset_manager.h"
#include "shell/analytics_controller.h"

void DifferencesOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void DifferencesOptions::OnRemoved() {
    // Logged even when Init never ran.
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    AnalyticsController::Of(runtime()).LogEvent(
        "game_errors_options", {{"current_pack", packs ? packs->currentPack : ""}});
    BasicScreen::OnRemoved();
}
