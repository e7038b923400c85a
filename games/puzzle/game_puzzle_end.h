#pragma once
// The puzzle's end screen: the solved picture and hearts that burst again and again, each
// burst with its sound.
#include "engine/core/handle.h"
#include "games/heart_end_screen.h"

class SetPackSprite;

class GamePuzzleEnd : public HeartEndScreen {
  public:
    // Shows the picture the screen change hands on.
    engine::Handle<SetPackSprite> solvedPicture;

    void Init(ScreenController* owner) override;
};
