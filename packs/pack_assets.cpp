/*
 * Creates the child object that carries the pack asset manager and gives it the picture shown when
 * a lookup fails.
 */
#include "packs/pack_assets.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/storage/image.h"
#include "packs/pack_asset_manager.h"

namespace {

// A soft cream tile: what a missing picture looks like, quiet enough to go unnoticed.
engine::SpritePtr PlainTile() {
    // Four bytes a pixel in the order red, green, blue, alpha, so 4 x 4 pixels make 64 bytes and
    // the loop writes one pixel per step, fully opaque.
    engine::Image image = engine::MakeImage(4, 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 246;
        image.rgba[i + 1] = 240;
        image.rgba[i + 2] = 228;
        image.rgba[i + 3] = 255;
    }
    return std::make_shared<const engine::Sprite>(engine::Texture::FromImage(std::move(image)),
                                                  "missing_sprite");
}

}  // namespace

void AddPackAssets(engine::SceneObject& root) {
    engine::SceneObject& holder = root.CreateChild("PackAssetManager");
    auto& manager = holder.AddBehaviour<PackAssetManager>();
    engine::Runtime* rt = engine::Runtime::Current();
    auto* library = rt ? rt->app().Find<engine::SpriteLibrary>() : nullptr;
    // With no runtime, no sprite library or no such picture, this is null and the drawn tile takes
    // over, so missingSprite is set in every case.
    engine::SpritePtr missing = library ? library->Load("ui/common/missing_sprite") : nullptr;
    manager.missingSprite = missing ? missing : PlainTile();
}
