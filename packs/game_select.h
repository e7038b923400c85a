#pragma once
// The game-selection screen of the pack chosen on Home: four game buttons and a way back home.
// Where the pack's pictures arrive after the start (in the browser), a chosen game opens once they
// are here, with a spinner turning until then; when they cannot be fetched, a picture the child
// understands (a cloud with a cross) shows instead, and a tap on it tries again.
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "shell/basic_screen.h"

class GameSelect : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;
    // Slides to the game's first screen now or as soon as the pictures it plays are here: the
    // pack's part named `part` (its pictures' kind: "paint", "puzzle", "memory", "errors"), or
    // the whole pack when none is named.
    void ChooseGame(const ScreenChangePreset& game, const std::string& part = "");

    // Fetches the pack again for the game that was chosen last.
    void TryAgain();

    // Shown while a chosen game waits for the pack's pictures; set by the template.
    engine::SceneObject* waitingSign = nullptr;
    // Shown when they could not come; a tap on it calls TryAgain. Set by the template.
    engine::SceneObject* unreachableSign = nullptr;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void StopWaiting();
    void ShowUnreachable(bool shown);

    std::optional<ScreenChangePreset> waitingGame_;
    std::string waitingFolder_;
    std::optional<ScreenChangePreset> lastGame_;
    std::string lastPart_;
};
