#pragma once
// The puzzle board's empty cells as targets of the focus: after choosing a waiting piece, a
// child with keys or switches chooses the cell it goes to, as a tap there would.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "shell/focus_targets.h"

class GamePuzzle;

class BoardCellTargets : public engine::Behaviour, public FocusPartsSource {
  public:
    engine::Handle<GamePuzzle> board;

    void AddFocusParts(std::vector<FocusTarget>& parts) const override;
};
