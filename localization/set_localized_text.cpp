/*
 * Uses a text element's initial text as a dictionary key and replaces it with the word in the
 * current language. OnCreate stores the key and registers SetText as a listener, which rewrites
 * the text on each language change until OnDestroyed removes it.
 */
#include "localization/set_localized_text.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"

void SetLocalizedText::OnCreate() {
    // Read before registering: the listener can run at once and overwrite the text with the word,
    // which would lose the key.
    key = text();
    listener_ = LanguageManager::Of(runtime()).RegisterLangChangeEvent([this] { SetText(); });
}

void SetLocalizedText::OnDestroyed() {
    // The listener captures this, so it must not stay registered after the object is gone.
    if (listener_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(*listener_);
    listener_.reset();
}

void SetLocalizedText::SetKey(const std::string& newKey) {
    key = newKey;
    // Without this check GetWord would start a load from here.
    if (LanguageManager::Of(runtime()).ready()) SetText();
}

void SetLocalizedText::SetText() {
    SetTextValue(LanguageManager::Of(runtime()).GetWord(key));
}

std::string SetLocalizedText::text() const {
    // When both elements exist the UI text supplies the key, yet both receive the word.
    if (const auto* ui = object().GetBehaviour<engine::UIText>()) return ui->text();
    if (const auto* mesh = object().GetBehaviour<engine::TextMesh>()) return mesh->text();
    return "";
}

void SetLocalizedText::SetTextValue(const std::string& value) {
    if (auto* ui = object().GetBehaviour<engine::UIText>()) ui->SetText(value);
    if (auto* mesh = object().GetBehaviour<engine::TextMesh>()) mesh->SetText(value);
}
