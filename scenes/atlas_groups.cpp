#include "scenes/atlas_groups.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/content_delivery.h"
#include "engine/storage/resources.h"
#include "packs/pack_buttons.h"

namespace {

// Folders whose pictures only ever show as sprites (the puzzle's side masks are read within
// their sprite's rectangle too). The stand-in for a missing pack picture may be sampled whole
// by a material, so it keeps a texture of its own.
constexpr const char* kSpriteFolders[] = {
    "ui/common",      "ui/selection", "ui/paint",     "ui/paint/stamps", "ui/popups",
    "ui/differences", "ui/memory",    "ui/particles", "ui/end",          "ui/puzzle"};
constexpr const char* kOwnTexture = "ui/common/missing_sprite";

}  // namespace

void AddAtlasGroups(engine::Runtime& runtime) {
    auto* library = runtime.app().Find<engine::SpriteLibrary>();
    const auto* resources = runtime.app().Find<engine::Resources>();
    if (!library || !resources) return;
    int packCount = 0;
    const char* const* packs = PackIds(&packCount);
    std::vector<std::string> icons = {"ui/home/badge_new"};
    for (int i = 0; i < packCount; ++i)
        icons.push_back(std::string("packs/") + packs[i] + "/pack_icon");
    library->AddAtlasGroup(icons);
    for (const char* folder : kSpriteFolders) {
        std::vector<std::string> paths = resources->List(folder, ".png");
        std::erase(paths, kOwnTexture);
        library->AddAtlasGroup(paths);
    }
}

void AddLateAtlasGroups(engine::Runtime& runtime) {
    auto done = std::make_shared<bool>(false);
    runtime.onBeforeFrame.Add([&runtime, done] {
        if (*done) return;
        // The host sets its delivery before the first frame; without one all is on disk.
        auto* delivery = runtime.app().Find<engine::ContentDelivery>();
        if (!delivery) {
            *done = true;
            return;
        }
        if (delivery->StateOf(engine::ContentDelivery::kLaterFolder) !=
            engine::ContentDelivery::State::Here)
            return;
        *done = true;
        AddAtlasGroups(runtime);
    });
}
