/*
 * Fills each picture button when the screen opens and reports one analytics event when it closes.
 * For each set entry, Init asks the painting store for a saved thumbnail and falls back to the
 * pack's sprite. The textures and sprites built from thumbnails are kept in two lists, which
 * OnDestroyed empties.
 */
#include "games/paint/game_paint_options.h"

#include "audio/bgm.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "games/paint/painting_store.h"
#include "packs/pack_asset_manager.h"
#include "prefs/app_prefs.h"
#include "shell/analytics_controller.h"

void GamePaintOptions::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    PackAssetManager* packs = PackAssetManager::Of(runtime());
    const std::string& pack = args.pack.id();
    const paint::PaintingStore store(AppPrefs::Of(runtime()).Store());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int n = int(i) + 1;
        engine::UIImage* image = images[i].get();
        // An unset entry is skipped without shifting the numbers: entry 2 is picture 3 whether or
        // not entry 1 is set.
        if (!image) continue;
        const paint::SavedPainting painting{pack, n};
        engine::SpritePtr sprite;
        std::string why;
        if (auto thumb = store.LoadThumbnail(painting, &why)) {
            auto texture = engine::Texture::FromImage(std::move(*thumb));
            textures.push_back(texture);
            auto made = std::make_shared<const engine::Sprite>(
                texture, engine::RectF{0, 0, float(texture->width()), float(texture->height())},
                engine::Vec2{0.5f, 0.5f}, 100.0f, paint::SaveKeysFor(painting).thumb);
            // Only sprites made here go into the list; pack sprites are not added to it.
            sprites.push_back(made);
            sprite = made;
        } else if (!why.empty()) {
            // The stored entry stays as it is until the child saves this picture again.
            engine::LogWarning("GamePaintOptions: the thumbnail " +
                               paint::SaveKeysFor(painting).thumb + " is " + why +
                               "; the pack picture is shown.");
        }
        // Reached both when nothing is saved and when the thumbnail could not be loaded. With no
        // pack manager the sprite stays null and is set as such.
        if (!sprite && packs)
            sprite = packs->GetSprite("game_paint_" + std::to_string(n), args.pack);
        image->SetSprite(sprite);
    }
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
}

void GamePaintOptions::OnDestroyed() {
    // Logged before the base class is torn down, while args still names the pack.
    AnalyticsController::Of(runtime()).LogEvent(
        "game_paint_options",
        {{"interacted_with_objects", interactedWithObjects ? "true" : "false"},
         {"current_pack", args.pack.id()}});
    BasicScreen::OnDestroyed();
    // The renderer drops a texture's GPU copy once the texture is gone.
    while (!textures.empty()) textures.erase(textures.begin());
    while (!sprites.empty()) sprites.erase(sprites.begin());
}
