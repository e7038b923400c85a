#pragma once
// Marks what a child plays with on a game screen (a memory card, a waiting jigsaw piece, the
// board the pieces wait for): it keeps the screen margin (look::kEdge) from the screen's edges
// and from the controls around it (the corner buttons), and never overlaps another such piece.
// The layout check holds it to that. Disabled while it may overlap by design (a piece in its
// place on the board).
#include "engine/core/behaviour.h"

class KeepsClear : public engine::Behaviour {
  public:
    // How far its drawing reaches past its rectangle (a piece's tabs, a card's shadow), in its
    // own units.
    struct Reach {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Reach reach;
};
