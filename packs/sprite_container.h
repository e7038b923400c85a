#pragma once
// A pack picture as a packaged asset loaded by path: the container exists when the resource
// file does, and holds the decoded sprite (none when the file does not decode).
#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace engine {
class Runtime;
}

struct SpriteContainer {
    engine::SpritePtr sprite;
};

// The container at a resource path such as "packs/natal/pack_icon", read through the runtime's
// resources and sprite library; none when there is no such resource (or no such services).
std::optional<SpriteContainer> LoadSpriteContainer(engine::Runtime& runtime,
                                                   const std::string& path);
