#pragma once
// Where the pieces of a puzzle wait and how large the board is, as a pure rule of the screen's
// shape: the pieces wait in even rows and columns either side of the board (left and right, or
// above and below), none over another or over the board, all the screen margin from its edges
// and below the corner buttons, at the largest board that leaves them that room.
#include <vector>

#include "engine/core/math.h"

namespace puzzle {

struct WaitingSpace {
    engine::Vec2 screen;  // layout units
    float margin = 0;     // kept free at the edges and between the board and the pieces
    float corner = 0;     // the corner buttons' room, in from the top edge and the side
    engine::Vec2 board;   // the board at full size, its frame included
    engine::Vec2 piece;   // a waiting piece at the board's full size, tabs included
    int pieces = 0;
    float gapRatio = 0.1f;  // between two waiting pieces, as a part of a piece
};

struct WaitingLayout {
    float scale = 0;                   // the board's and its pieces', at most 1
    engine::Vec2 boardCentre;          // from the screen's centre
    std::vector<engine::Vec2> places;  // each waiting piece's centre, from the screen's centre
    bool beside = true;                // waiting left and right of the board, else above and below
    int columns = 0, rows = 0;         // of each of the two groups
};

// Of the arrangements (beside or above and below, each group in 1 to all its pieces' columns),
// the one that gives the largest board; on a tie, beside on a wide screen and above and below on
// a tall one. Place h belongs to the first group (left, or above) when h is even, else to the
// second; each group fills its rows from the top, a short last row centred. The pieces and the
// board stand close together, centred in the room under the corner buttons.
WaitingLayout LayOutWaiting(const WaitingSpace& space);

}  // namespace puzzle
