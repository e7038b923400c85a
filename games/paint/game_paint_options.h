#pragma once
// The screen on which the child picks the picture to color: one button per coloring picture,
// showing the saved thumbnail of a picture already painted, otherwise the pack's picture.
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "shell/basic_screen.h"

namespace engine {
class UIImage;
}

class GamePaintOptions : public BasicScreen {
  public:
    // Entry i shows picture i + 1; an entry may be unset.
    std::vector<engine::Handle<engine::UIImage>> images;
    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::TexturePtr> textures;
    bool interactedWithObjects = false;

    void Init(ScreenController* owner) override;
    void InteractedWithObjects() { interactedWithObjects = true; }

  protected:
    void OnDestroyed() override;
};
