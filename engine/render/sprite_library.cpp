#include "engine/render/sprite_library.h"

#include "engine/core/log.h"
#include "engine/storage/png.h"

namespace engine {

TexturePtr SpriteLibrary::LoadTexture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    auto image = resources_.LoadImage(path);
    if (!image) {
        // Resources already named a picture that does not decode; a missing one is named here.
        if (!resources_.Resolve(path, ".png"))
            LogWarning("SpriteLibrary: no picture \"" + std::string(path) + "\"");
        failed_.emplace(path);
        return nullptr;
    }
    auto texture = Texture::FromImage(std::move(image).value());
    texture->SetName(std::string(path));
    // Art is drawn far more often than read: the GPU keeps it, the file gives it back on a read.
    if (auto file = resources_.Resolve(path, ".png"))
        texture->DropPixelsAfterUpload([file = *file] {
            auto again = LoadPngFile(file);
            return again ? std::move(again).value() : Image{};
        });
    textures_.emplace(std::string(path), texture);
    return texture;
}

SpritePtr SpriteLibrary::Load(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    TexturePtr texture = LoadTexture(path);
    if (!texture) return nullptr;
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    auto sprite = std::make_shared<const Sprite>(texture, std::move(name));
    cache_.emplace(std::string(path), sprite);
    return sprite;
}

SpritePtr SpriteLibrary::LoadPart(std::string_view path, RectF rectPixels, std::string name) {
    std::string key = std::string(path) + "#" + name;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    TexturePtr texture = LoadTexture(path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<const Sprite>(texture, rectPixels, Vec2{0.5f, 0.5f}, 100.0f,
                                                 std::move(name));
    cache_.emplace(std::move(key), sprite);
    return sprite;
}

void SpriteLibrary::ReleaseUnused() {
    std::erase_if(cache_, [](const auto& kv) { return kv.second.use_count() == 1; });
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace engine
