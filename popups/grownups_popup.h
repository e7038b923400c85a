#pragma once
// The grown-ups' corner, opened from Home behind the parental gate: the language (as the device,
// or one of the dictionary's, each shown in its own name), music and sounds, calm motion, the
// helping hand, what the app keeps and where, the version, the way to the licences, "keep my
// paintings" and, where packs come over the network, "keep every pack for offline play".
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "shell/basic_popup.h"

namespace engine {
class Toggle;
class UIImage;
class UIText;
}  // namespace engine

class GrownUpsPopup : public BasicPopup {
  public:
    // One button per choice; code "" is "as the device".
    struct LanguageChoice {
        std::string code;
        engine::Handle<engine::UIImage> fill;
    };
    std::vector<LanguageChoice> languages;
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<engine::Toggle> sfxToggle;
    engine::Handle<engine::Toggle> calmToggle;
    engine::Handle<engine::Toggle> handToggle;
    engine::Handle<engine::UIText> versionText;
    // Where a browser holds the saves: whether it promised to keep them (hidden elsewhere).
    engine::Handle<engine::UIText> storageText;

    engine::Color chosenColor{0.30f, 0.78f, 0.38f, 1};
    engine::Color deviceColor{0.98f, 0.58f, 0.22f, 1};
    engine::Color languageColor{0.25f, 0.60f, 0.95f, 1};

    void Init(ScreenController* _screenController) override;
    // Saves the choice and relabels every text at once.
    void PickLanguage(const std::string& code);
    void OpenLicences();
    // Writes every saved painting into the pictures folder, in a popup that says how it went.
    void KeepPaintings();
    // Keeps every pack for offline play, in a popup with a bar (where packs come later).
    void KeepPacks();

  protected:
    void OnDestroyed() override;

  private:
    void ShowChoice();
    void ShowVersion();
    void ShowStorage();

    engine::CallbackId languageListener_ = 0;
    bool listening_ = false;
};
