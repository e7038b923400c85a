/*
 * Saves the music and sound toggles as they change and reports the net change when the popup is
 * destroyed. Init reads the saved states into an initial and a current copy; the toggle handlers
 * update the current one and save it. OnDestroyed compares the two copies through InfoPopupParams
 * and logs the result.
 */
#include "popups/info_popup.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"
#include "localization/language_manager.h"
#include "popups/sound_settings.h"

namespace {

AnalyticsParam Became(const char* name, bool state) {
    return AnalyticsParam(name, std::string("became ") + (state ? "true" : "false"));
}

}  // namespace

std::vector<AnalyticsParam> InfoPopupParams(bool musicInitial, bool musicNow, bool sfxInitial,
                                            bool sfxNow) {
    std::vector<AnalyticsParam> p;
    // Compares the ends and not the steps between: on, off, on adds nothing, while on to off adds
    // "became false".
    if (musicNow != musicInitial) p.push_back(Became("music_toggle_changed", musicNow));
    if (sfxNow != sfxInitial) p.push_back(Became("sfx_toggle_changed", sfxNow));
    return p;
}

void InfoPopup::Init(ScreenController* owner) {
    BasicPopup::Init(owner);
    musicToggleInitialState = musicToggleCurrentState = MusicOn(runtime());
    sfxToggleInitialState = sfxToggleCurrentState = SoundsOn(runtime());

    // Listeners go on after the toggles show the saved states, so opening changes nothing.
    engine::Handle<InfoPopup> self(this);
    if (auto* t = musicToggle.get()) {
        t->SetIsOnWithoutNotify(musicToggleCurrentState);
        // The handler goes through the popup, not straight to the setting, because the current
        // state must follow for the report.
        t->onValueChanged.Add([self](bool on) {
            if (self) self->OnMusicToggle(on);
        });
    }
    if (auto* t = sfxToggle.get()) {
        t->SetIsOnWithoutNotify(sfxToggleCurrentState);
        t->onValueChanged.Add([self](bool on) {
            if (self) self->OnSFXToggle(on);
        });
    }
}

void InfoPopup::OnMusicToggle(bool state) {
    musicToggleCurrentState = state;
    SetMusicOn(runtime(), state);
}

void InfoPopup::OnSFXToggle(bool state) {
    sfxToggleCurrentState = state;
    SetSoundsOn(runtime(), state);
}

void InfoPopup::ChangeLanguage(const std::string& lang) {
    LanguageManager::Of(runtime()).SetLanguage(lang);
}

void InfoPopup::OnDestroyed() {
    // Before Init the four states are just their defaults, so there is nothing true to report.
    if (init())
        AnalyticsController::Of(runtime()).LogEvent(
            "popup_info", false,
            InfoPopupParams(musicToggleInitialState, musicToggleCurrentState, sfxToggleInitialState,
                            sfxToggleCurrentState));
    BasicPopup::OnDestroyed();
}
