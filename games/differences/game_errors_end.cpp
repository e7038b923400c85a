/*
 * Picks the reward picture: args.picture counts from 0 and asset names from 1, so 0 stands for
 * "game_errors_1_a".
 */
#include "games/differences/game_errors_end.h"

#include <string>

#include "engine/ui/ui_image.h"
#include "packs/pack_asset_manager.h"

void GameErrorsEnd::Init(ScreenController* _screenController) {
    HeartEndScreen::Init(_screenController);
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    if (correctImage && packs)
        correctImage->SetSprite(
            packs->GetSprite("game_errors_" + std::to_string(args.picture + 1) + "_a"));
}
