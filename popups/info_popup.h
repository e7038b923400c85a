#pragma once
// The settings popup: music and sound-effect toggles saved at once and applied at once to the
// music player and the sound manager; on destruction it reports which toggles changed.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "shell/analytics_controller.h"
#include "shell/basic_popup.h"

namespace engine {
class SceneObject;
class Toggle;
}  // namespace engine

// The "popup_info" parameters: one per toggle that ends in another state than it started.
std::vector<AnalyticsParam> InfoPopupParams(bool musicInitial, bool musicNow, bool sfxInitial,
                                            bool sfxNow);

class InfoPopup : public BasicPopup {
  public:
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<engine::Toggle> sfxToggle;

    void Init(ScreenController* owner) override;
    void OnMusicToggle(bool state);
    void OnSFXToggle(bool state);
    // For development language buttons wired in the template.
    void ChangeLanguage(const std::string& lang);

  protected:
    void OnDestroyed() override;

  private:
    bool musicToggleInitialState = true;
    bool sfxToggleInitialState = true;
    bool musicToggleCurrentState = true;
    bool sfxToggleCurrentState = true;
};
