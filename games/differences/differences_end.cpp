/*
 * Puts picture A of the solved picture on the end screen, provided that both the image and the
 * pack manager are there.
 */
#include "games/differences/differences_end.h"

#include <string>

#include "engine/ui/ui_image.h"
#include "packs/pack_asset_manager.h"

void DifferencesEnd::Init(ScreenController* owner) {
    HeartEndScreen::Init(owner);
    const PackAssetManager* packs = PackAssetManager::Of(runtime());
    if (correctImage && packs)
        correctImage->SetSprite(packs->GetSprite(
            "game_errors_" + std::to_string(args.picture.number()) + "_a", args.pack));
}
