#pragma once
// Shows one of several sprites by the current language on its object's image element and/or
// sprite renderer, following every language change.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"

class SetLocalizedSprite : public engine::Behaviour {
  public:
    struct Pair {
        std::string languageCode;
        engine::SpritePtr sprite;
    };

    // After setting the image element's sprite, size the element to the sprite.
    bool setNativeSize = false;
    // Candidates; matched without regard to case, the last match wins.
    std::vector<Pair> pairs{Pair{}};

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    // The registered listener.
    void SetTexture();

    std::optional<engine::CallbackId> listener_;
};

// The sprite of the last pair whose code matches languageCode in any case; none without a match.
engine::SpritePtr ChooseLocalizedSprite(const std::vector<SetLocalizedSprite::Pair>& pairs,
                                        const std::string& languageCode);
