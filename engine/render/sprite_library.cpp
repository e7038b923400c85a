#include "engine/render/sprite_library.h"

#include "engine/core/log.h"
#include "engine/render/atlas_packing.h"
#include "engine/storage/png.h"

namespace engine {
namespace {

std::string FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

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
    SpritePtr sprite;
    if (auto g = grouped_.find(path); g != grouped_.end())
        sprite = LoadFromAtlas(*g->second.first, g->second.second);
    if (!sprite) {
        TexturePtr texture = LoadTexture(path);
        if (!texture) return nullptr;
        sprite = std::make_shared<const Sprite>(texture, FileName(path));
    }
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

void SpriteLibrary::AddAtlasGroup(const std::vector<std::string>& paths) {
    auto group = std::make_unique<AtlasGroup>();
    for (const std::string& path : paths) {
        if (grouped_.count(path) || cache_.count(path) || textures_.count(path)) continue;
        grouped_[path] = {group.get(), group->paths.size()};
        group->paths.push_back(path);
    }
    if (!group->paths.empty()) groups_.push_back(std::move(group));
}

void SpriteLibrary::PackGroup(AtlasGroup& group) {
    std::vector<AtlasSize> sizes(group.paths.size());
    for (std::size_t i = 0; i < group.paths.size(); ++i) {
        const auto file = resources_.Resolve(group.paths[i], ".png");
        const auto size = file ? ReadPngSize(*file) : std::nullopt;
        if (size && size->first <= kAtlasLargest && size->second <= kAtlasLargest)
            sizes[i] = {size->first, size->second};
    }
    const AtlasLayout layout = PackAtlas(sizes, kAtlasPageSide);
    group.rects.clear();
    group.pageOf.clear();
    for (const AtlasPlacement& p : layout.placements) {
        group.rects.push_back(p.rect);
        group.pageOf.push_back(p.page);
    }
    group.pageSizes = layout.pages;
    group.pages.assign(layout.pages.size(), {});
}

TexturePtr SpriteLibrary::MakePage(AtlasGroup& group, int page) {
    AtlasLayout layout{{}, group.pageSizes};
    std::vector<std::filesystem::path> files(group.paths.size());
    std::vector<Image> images(group.paths.size());
    for (std::size_t i = 0; i < group.paths.size(); ++i) {
        if (group.pageOf[i] == page) {
            auto file = resources_.Resolve(group.paths[i], ".png");
            auto image = file ? LoadPngFile(*file) : Result<Image>::Fail("gone");
            const RectF r = group.rects[i];
            if (image && image->width == int(r.width) && image->height == int(r.height)) {
                files[i] = *file;
                images[i] = std::move(image).value();
            } else {
                group.pageOf[i] = -1;  // loaded on its own, where the fault is named
            }
        }
        layout.placements.push_back({group.pageOf[i], group.rects[i]});
    }
    auto texture = Texture::FromImage(ComposeAtlasPage(layout, page, images));
    texture->SetName("atlas " + group.paths.front() + " page " + std::to_string(page));
    texture->DropPixelsAfterUpload([layout, page, files] {
        std::vector<Image> again(files.size());
        for (std::size_t i = 0; i < files.size(); ++i)
            if (layout.placements[i].page == page)
                if (auto image = LoadPngFile(files[i])) again[i] = std::move(image).value();
        return ComposeAtlasPage(layout, page, again);
    });
    group.pages[std::size_t(page)] = texture;
    return texture;
}

SpritePtr SpriteLibrary::LoadFromAtlas(AtlasGroup& group, std::size_t index) {
    if (group.pageOf.empty()) PackGroup(group);
    const int page = group.pageOf[index];
    if (page < 0) return nullptr;  // too large, or not a picture: loaded on its own
    TexturePtr texture = group.pages[std::size_t(page)].lock();
    if (!texture) texture = MakePage(group, page);
    if (group.pageOf[index] < 0) return nullptr;
    return std::make_shared<const Sprite>(texture, group.rects[index], Vec2{0.5f, 0.5f}, 100.0f,
                                          FileName(group.paths[index]));
}

}  // namespace engine
