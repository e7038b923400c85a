#pragma once
// What the grown-ups decide about play, behind the gate: the games the pack screen offers (one
// always stays), the puzzle's pieces and the differences to find fixed or left to the child,
// the rate reminder, whether paintings are saved, and a daily play-time limit.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "packs/pack_contents.h"
#include "shell/basic_popup.h"

namespace engine {
class Toggle;
class UIImage;
}  // namespace engine

class PlayChoicesPopup : public BasicPopup {
  public:
    struct GameRow {
        PackGame game = PackGame::Puzzle;
        engine::Handle<engine::Toggle> shown;
    };
    std::vector<GameRow> games;

    // A row of buttons of which one is chosen; value 0 leaves it to the child (or sets no limit).
    struct ChoiceRow {
        std::function<int(engine::Runtime&)> current;
        std::function<void(engine::Runtime&, int)> choose;
        struct Button {
            int value = 0;
            engine::Handle<engine::UIImage> fill;
        };
        std::vector<Button> buttons;
    };
    std::vector<ChoiceRow> choiceRows;

    // A switch and the setting it shows and writes.
    struct SwitchRow {
        engine::Handle<engine::Toggle> toggle;
        std::function<bool(engine::Runtime&)> current;
        std::function<void(engine::Runtime&, bool)> set;
    };
    std::vector<SwitchRow> switches;

    engine::Color chosenColor{0.30f, 0.78f, 0.38f, 1};
    engine::Color otherColor{0.25f, 0.60f, 0.95f, 1};

    void Init(ScreenController* owner) override;
    // A refusal (the last game that leaves something to play) turns the switch back.
    void SetGameShown(PackGame game, bool shown);
    void Choose(std::size_t row, int value);

  private:
    void ShowChoices();
};
