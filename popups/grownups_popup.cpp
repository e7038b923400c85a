/*
 * Puts the saved settings on the controls the template built and saves each change as it is made.
 * Init sets the toggles, then attaches their listeners and registers for language changes, which
 * rewrite the version and storage lines. PickLanguage saves through ChooseLanguage and lets
 * ShowChoice recolour the buttons. OnDestroyed takes the language listener off again, so the
 * registration lasts no longer than the popup.
 */
#include "popups/grownups_popup.h"

#include "engine/core/lasting_storage.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "popups/sound_settings.h"
#include "prefs/app_prefs.h"
#include "shell/calm_motion.h"
#include "shell/helping_hand.h"
#include "shell/language_choice.h"

void GrownUpsPopup::Init(ScreenController* _screenController) {
    BasicPopup::Init(_screenController);
    engine::Handle<GrownUpsPopup> self(this);
    // Listeners go on after the toggles show the saved states, so opening changes nothing.
    engine::Runtime& rt = runtime();
    if (auto* t = musicToggle.get()) {
        t->SetIsOnWithoutNotify(MusicOn(rt));
        t->onValueChanged.Add([&rt](bool on) { SetMusicOn(rt, on); });
    }
    if (auto* t = sfxToggle.get()) {
        t->SetIsOnWithoutNotify(SoundsOn(rt));
        t->onValueChanged.Add([&rt](bool on) { SetSoundsOn(rt, on); });
    }
    if (auto* t = calmToggle.get()) {
        t->SetIsOnWithoutNotify(rt.calm());
        t->onValueChanged.Add([&rt](bool on) { SetCalmOn(rt, on); });
    }
    if (auto* t = handToggle.get()) {
        t->SetIsOnWithoutNotify(HelpingHandOn(rt));
        t->onValueChanged.Add([&rt](bool on) { SetHelpingHandOn(rt, on); });
    }
    languageListener_ = LanguageManager::Of(rt).RegisterLangChangeEvent([self] {
        if (self) {
            self->ShowVersion();
            self->ShowStorage();
        }
    });
    // The id alone cannot tell whether a listener was registered, since it starts at 0.
    // OnDestroyed looks at this flag, so a popup destroyed before Init unregisters nothing.
    listening_ = true;
    ShowChoice();
    ShowStorage();
}

void GrownUpsPopup::ShowStorage() {
    engine::UIText* text = storageText.get();
    if (!text) return;
    const auto* lasting = runtime().app().Find<engine::LastingStorage>();
    // Set both ways, because the template leaves the line inactive and this runs again at each
    // language change.
    text->object().SetActive(lasting != nullptr);
    if (!lasting) return;
    // Any state other than Granted reads as not kept.
    const bool kept = lasting->state() == engine::LastingStorage::State::Granted;
    text->SetText(
        LanguageManager::Of(runtime()).GetWord(kept ? "storage_kept" : "storage_not_kept"));
}

void GrownUpsPopup::PickLanguage(const std::string& code) {
    ChooseLanguage(runtime(), code);
    ShowChoice();
}

void GrownUpsPopup::OpenLicences() {
    SpawnPopup("LicencesPopup");
}

void GrownUpsPopup::KeepPaintings() {
    SpawnPopup("KeptPaintingsPopup");
}

void GrownUpsPopup::KeepPacks() {
    SpawnPopup("KeptPacksPopup");
}

// Repaints every button, so the one chosen before loses its highlight. With "fr" chosen, "fr"
// takes chosenColor, the "" button deviceColor and the others languageColor.
void GrownUpsPopup::ShowChoice() {
    const std::string chosen = ChosenLanguage(runtime());
    for (const LanguageChoice& l : languages) {
        engine::UIImage* fill = l.fill.get();
        if (!fill) continue;
        if (l.code == chosen)
            fill->SetColor(chosenColor);
        else
            fill->SetColor(l.code.empty() ? deviceColor : languageColor);
    }
}

void GrownUpsPopup::ShowVersion() {
    if (auto* t = versionText.get())
        t->SetText(LanguageManager::Of(runtime()).GetWord("version") + " " +
                   AppPrefs::AppVersion());
}

void GrownUpsPopup::OnDestroyed() {
    if (listening_) LanguageManager::Of(runtime()).UnregisterLangChangeEvent(languageListener_);
    listening_ = false;
    BasicPopup::OnDestroyed();
}
