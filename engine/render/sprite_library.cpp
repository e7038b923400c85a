/*
 * Loads pictures by path and hands out shared sprites, each backed by a texture of its own or by a
 * page of an atlas. Load looks in the cache, then in the atlas groups, and falls back to
 * LoadTexture, which takes a prefetched decode when there is one. AddAtlasGroup only registers
 * paths; sizes are read and packed at the first load from the group, and pixels are written to a
 * page as each picture is wanted. Atlas pages are held weakly here, so they live as long as
 * something else, such as a sprite, holds them.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/atlas_packing.h"
#include "engine/storage/png.h"

namespace engine {
namespace {

// The browser build runs on one thread: there a picture decodes when it is first loaded.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
// Decoding runs while the caller goes on; a deferred decode would run only inside get() in Decode.
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

std::string FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Gives the picture its own texture, even when its path belongs to an atlas group. Null when it
// cannot be loaded.
TexturePtr SpriteLibrary::LoadTexture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    auto image = Decode(path);
    if (!image) {
        // Resources already named a picture that does not decode; a missing one is named here.
        if (!resources_.Resolve(path, ".png"))
            LogWarning("SpriteLibrary: no picture \"" + std::string(path) + "\"");
        // Remembered so that asking again neither repeats the decode nor logs the same warning
        // again.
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

Result<Image> SpriteLibrary::Decode(std::string_view path) {
    if (auto it = prefetched_.find(path); it != prefetched_.end()) {
        // Waits if the worker is still decoding. A future gives its result only once, so the entry
        // is erased straight after. A failed result is dropped and the picture is loaded again
        // through resources_, which names the fault.
        Result<Image> image = it->second.get();
        prefetched_.erase(it);
        if (image) return image;
    }
    return resources_.LoadImage(path);
}

void SpriteLibrary::Prefetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // A path already waiting or loaded would only be decoded for nothing.
        if (prefetched_.count(path) || textures_.count(path)) continue;
        // Decoding logs nothing, so the worker never writes to the log.
        if (auto file = resources_.Resolve(path, ".png"))
            prefetched_.emplace(
                path, std::async(kDecodeLaunch, [file = *file] { return LoadPngFile(file); }));
    }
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
    // Only successes are cached here, including a sprite that fell back from the atlas to its own
    // texture.
    cache_.emplace(std::string(path), sprite);
    return sprite;
}

SpritePtr SpriteLibrary::LoadPart(std::string_view path, RectF rectPixels, std::string name) {
    // The part "star" of "ui/icons" is kept under "ui/icons#star". The rectangle is not in the
    // key, so different parts of one picture need different names.
    std::string key = std::string(path) + "#" + name;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    TexturePtr texture = LoadTexture(path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<const Sprite>(texture, rectPixels, Vec2{0.5f, 0.5f}, 100.0f,
                                                 std::move(name));
    cache_.emplace(std::move(key), sprite);
    return sprite;
}

std::vector<std::string> SpriteLibrary::SharingTexture(std::string_view path) const {
    const auto g = grouped_.find(path);
    if (g == grouped_.end()) return {std::string(path)};
    const AtlasGroup& group = *g->second.first;
    const std::size_t index = g->second.second;
    // Before the group is packed, or when the picture has no page, it is known to share with
    // nothing but itself.
    if (group.layout.placements.empty() || group.layout.placements[index].page < 0)
        return {std::string(path)};
    std::vector<std::string> sharing;
    for (std::size_t i = 0; i < group.paths.size(); ++i)
        if (group.layout.placements[i].page == group.layout.placements[index].page)
            sharing.push_back(group.paths[i]);
    return sharing;
}

void SpriteLibrary::ReleaseUnused() {
    // Sprites go first because they hold textures: a texture used only by a cached sprite drops to
    // a count of 1 here and can go in the next step. A count of 1 means that only the map holds
    // it.
    std::erase_if(cache_, [](const auto& kv) { return kv.second.use_count() == 1; });
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

void SpriteLibrary::AddAtlasGroup(const std::vector<std::string>& paths) {
    auto group = std::make_unique<AtlasGroup>();
    for (const std::string& path : paths) {
        // A path repeated in the list is caught here too, since grouped_ fills up during the loop.
        // Pictures already loaded keep the texture they have.
        if (grouped_.count(path) || cache_.count(path) || textures_.count(path)) continue;
        // The index is the position the path is about to take. The pointer stays valid when the
        // unique_ptr moves into groups_, because the group itself does not move.
        grouped_[path] = {group.get(), group->paths.size()};
        group->paths.push_back(path);
    }
    if (!group->paths.empty()) groups_.push_back(std::move(group));
}

// Plans the pages from the picture sizes alone; no pixels are decoded until PlacePicture.
void SpriteLibrary::PackGroup(AtlasGroup& group) {
    std::vector<AtlasSize> sizes(group.paths.size());
    group.files.assign(group.paths.size(), {});
    for (std::size_t i = 0; i < group.paths.size(); ++i) {
        const auto file = resources_.Resolve(group.paths[i], ".png");
        const auto size = file ? ReadPngSize(*file) : std::nullopt;
        // The index is kept for a skipped picture, so sizes, files and paths stay in step.
        if (!size || size->first > kAtlasLargest || size->second > kAtlasLargest) continue;
        sizes[i] = {size->first, size->second};
        group.files[i] = *file;
    }
    group.layout = PackAtlas(sizes, kAtlasPageSide);
    group.pages.assign(group.layout.pages.size(), {});
}

TexturePtr SpriteLibrary::MakePage(AtlasGroup& group, int page) {
    const AtlasSize size = group.layout.pages[std::size_t(page)];
    auto texture = Texture::Create(size.width, size.height);
    texture->SetName("atlas " + group.paths.front() + " page " + std::to_string(page));
    // Shared between the page and its restore function, so pictures placed later are also in the
    // list when the pixels are asked for again. Only those are decoded anew; the others stay empty
    // images.
    auto placed = std::make_shared<std::vector<std::size_t>>();
    texture->DropPixelsAfterUpload([layout = group.layout, files = group.files, page, placed] {
        std::vector<Image> again(files.size());
        for (std::size_t i : *placed)
            if (auto image = LoadPngFile(files[i])) again[i] = std::move(image).value();
        return ComposeAtlasPage(layout, page, again);
    });
    // Replaces the entry of an expired page with a fresh, empty list, so each picture is written
    // again when next loaded.
    group.pages[std::size_t(page)] = {texture, std::move(placed)};
    return texture;
}

bool SpriteLibrary::PlacePicture(AtlasGroup& group, std::size_t index, Texture& page) {
    AtlasPlacement& at = group.layout.placements[index];
    auto image = LoadPngFile(group.files[index]);
    // The cell was planned from the size read earlier, so a decoded picture of another size would
    // not fit it. The write starts kAtlasPadding before the rectangle to make room for the
    // extruded border.
    if (!image || image->width != int(at.rect.width) || image->height != int(at.rect.height) ||
        !page.WriteRegion(int(at.rect.x) - kAtlasPadding, int(at.rect.y) - kAtlasPadding,
                          ExtrudedCell(*image))) {
        at.page = -1;  // loaded on its own, where the fault is named
        return false;
    }
    // Listed only after the write succeeded, since LoadFromAtlas takes a listed picture as already
    // on the page.
    group.pages[std::size_t(group.layout.placements[index].page)].placed->push_back(index);
    return true;
}

SpritePtr SpriteLibrary::LoadFromAtlas(AtlasGroup& group, std::size_t index) {
    // Packing happens once, at the first load: a registered group has at least one path, so empty
    // placements mean it is not packed yet.
    if (group.layout.placements.empty()) PackGroup(group);
    const int page = group.layout.placements[index].page;
    if (page < 0) return nullptr;  // too large, or not a picture: loaded on its own
    // The lock keeps the page alive until the new sprite holds it.
    TexturePtr texture = group.pages[std::size_t(page)].texture.lock();
    if (!texture) texture = MakePage(group, page);
    const std::vector<std::size_t>& placed = *group.pages[std::size_t(page)].placed;
    // A picture already on the page is not decoded again. If placing fails, null sends Load on to
    // the picture's own texture.
    if (std::find(placed.begin(), placed.end(), index) == placed.end() &&
        !PlacePicture(group, index, *texture))
        return nullptr;
    return std::make_shared<const Sprite>(texture, group.layout.placements[index].rect,
                                          Vec2{0.5f, 0.5f}, 100.0f, FileName(group.paths[index]));
}

}  // namespace engine
