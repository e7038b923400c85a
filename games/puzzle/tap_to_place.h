#pragma once
// Playing the puzzle without dragging: a tap on a waiting piece lifts it (it grows and glows), a
// tap on the board then sends it to its place when the tap is on or near that place and back to
// its waiting place otherwise, and a tap anywhere else puts it down. One piece is lifted at a
// time; a drag puts the lifted one down.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

class GamePuzzlePiece;

class TapToPlace : public engine::Behaviour {
  public:
    GamePuzzlePiece* lifted() const { return lifted_.get(); }

    // A tap (a press and a release without a drag) on a piece, at a screen point.
    void PieceTapped(GamePuzzlePiece& piece, engine::Vec2 screen);
    // A tap on the board where no piece is.
    void BoardTapped(engine::Vec2 screen);
    // A tap off the board and off every piece.
    void ElsewhereTapped();
    // A piece was taken by a drag.
    void DragStarted(GamePuzzlePiece& piece);

  private:
    void Lift(GamePuzzlePiece& piece);
    void PutDown();
    engine::Handle<GamePuzzlePiece> lifted_;
};

// A clear surface that turns a tap on it into one of TapToPlace's board or elsewhere taps.
class TapSurface : public engine::Behaviour, public engine::PointerClickHandler {
  public:
    engine::Handle<TapToPlace> taps;
    bool isBoard = false;

    void OnPointerClick(engine::PointerEventData& e) override;
};
