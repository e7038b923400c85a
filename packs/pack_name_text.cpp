/*
 * Writes the name of the screen's pack into the text on the same object, again after each language
 * change.
 */
#include "packs/pack_name_text.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "packs/pack_contents.h"
#include "shell/basic_screen.h"

void PackNameText::OnCreate() {
    listener_ = LanguageManager::Of(runtime()).RegisterLangChangeEvent([this] { Refresh(); });
}

void PackNameText::OnDestroyed() {
    // The callback holds a plain this, so it must not stay registered after the object is gone.
    if (listener_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(*listener_);
    listener_.reset();
}

void PackNameText::Refresh() {
    auto* text = object().GetBehaviour<engine::UIText>();
    const ScreenArgs* args = ScreenArgsOf(object());
    if (text && args) text->SetText(PackDisplayName(runtime(), args->pack));
}
