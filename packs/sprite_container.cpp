#include "packs/sprite_container.h"

#include <array>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/resources.h"

std::optional<SpriteContainer> LoadSpriteContainer(engine::Runtime& runtime,
                                                   const std::string& path) {
    const auto* resources = runtime.app().Find<engine::Resources>();
    auto* library = runtime.app().Find<engine::SpriteLibrary>();
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
    // Missing: none, for the caller to report; a broken one is logged by the library.
    if (!resources || !library || !resources->Exists(path, kExtensions)) return std::nullopt;
    return SpriteContainer{library->Load(path)};
}
