#pragma once
// A small mark on an options button (or a pack on Home) that shows once its choice is done:
// the mark object is shown or hidden when the button is built and when it starts.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "packs/progress.h"
#include "shell/ui_build.h"

namespace engine {
class SceneObject;
}

class ProgressMark : public engine::Behaviour {
  public:
    ProgressGame game = ProgressGame::Puzzle;
    int number = 1;
    // "" is its screen's pack.
    std::string packId;
    // Shown when every choice of the pack is done, rather than one.
    bool wholePack = false;
    engine::Handle<engine::SceneObject> mark;

    bool done() const;

  protected:
    void OnCreate() override { Refresh(); }
    void OnFirstFrame() override { Refresh(); }

  private:
    void Refresh();
};

// The small "done" mark of an options button: shown once its choice is done.
void ProgressMarkOn(engine::SceneObject& button, const ui::Place& place, ProgressGame game,
                    int number);
