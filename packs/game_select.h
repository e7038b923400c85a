#pragma once
// The game-selection screen of the pack chosen on Home: four game buttons and a way back home.
// Where the pack's pictures arrive after the start (in the browser), a chosen game opens once they
// are here, with a spinner turning until then.
#include <optional>

#include "engine/core/scene_object.h"
#include "shell/basic_screen.h"

class GameSelect : public BasicScreen {
  public:
    void Init(ScreenController* owner) override;
    // Slides to the game's first screen now or as soon as the pack is here.
    void ChooseGame(const ScreenChangePreset& game);

    // Shown while a chosen game waits for the pack's pictures; set by the template.
    engine::SceneObject* waitingSign = nullptr;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void StopWaiting();

    std::optional<ScreenChangePreset> waitingGame_;
};
