/*
 * Registers SetTexture for language changes on creation and removes it on destruction. Each call
 * picks a sprite for the current language and hands it to whichever of the two display behaviours
 * the object has.
 */
#include "toolkit/set_localized_sprite.h"

#include "engine/core/scene_object.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "localization/language_manager.h"
#include "localization/word_text.h"

engine::SpritePtr ChooseLocalizedSprite(const std::vector<SetLocalizedSprite::Pair>& pairs,
                                        const std::string& languageCode) {
    const std::string wanted = ToLowerAscii(languageCode);
    engine::SpritePtr chosen;
    // Runs to the end without a break, so a later match replaces an earlier one, even with a null
    // sprite.
    for (const auto& pair : pairs)
        if (ToLowerAscii(pair.languageCode) == wanted) chosen = pair.sprite;
    return chosen;
}

void SetLocalizedSprite::OnCreate() {
    listener_ = LanguageManager::Of(runtime()).RegisterLangChangeEvent([this] { SetTexture(); });
}

void SetLocalizedSprite::OnDestroyed() {
    // The callback captures this, so it must be removed before the behaviour is gone.
    if (listener_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(*listener_);
    listener_.reset();
}

void SetLocalizedSprite::SetTexture() {
    auto* image = object().GetBehaviour<engine::UIImage>();
    auto* renderer = object().GetBehaviour<engine::SpriteRenderer>();
    if (!image && !renderer) return;
    engine::SpritePtr chosen =
        ChooseLocalizedSprite(pairs, LanguageManager::Of(runtime()).currentLanguage());
    if (image) {
        image->SetSprite(chosen);
        // Without a sprite there is no size to take.
        if (setNativeSize && chosen) image->SetNativeSize();
    }
    // Without a matching pair the null sprite is passed on here as well.
    if (renderer) renderer->SetSprite(chosen);
}
