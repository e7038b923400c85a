/*
 * On the first frame the screen's arguments choose the pack, a default PackId standing in when
 * there are none, and the manager supplies the sprite.
 */
#include "packs/set_pack_sprite.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "packs/pack_asset_manager.h"
#include "shell/basic_screen.h"

void SetPackSprite::OnFirstFrame() {
    packManager = PackAssetManager::Of(runtime());
    engine::UIImage* image = object().GetBehaviour<engine::UIImage>();
    const ScreenArgs* args = ScreenArgsOf(object());
    if (!image || !packManager) return;
    image->SetSprite(packManager->GetSprite(asset, args ? args->pack : PackId()));
}
