#pragma once
// The puzzle screen: cuts the chosen picture of the pack into the number of pieces last chosen
// for the pack (twelve, four by three, unless chosen otherwise), pairs the edges of neighbours,
// picks their tab shapes, scatters the pieces to the sides and, when the last one is in,
// slides the board to the middle and leaves for the end screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "games/puzzle/puzzle_rules.h"
#include "shell/basic_screen.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class UIImage;
}  // namespace engine

class GamePuzzlePiece;
class PuzzleMeshOverride;

class GamePuzzle : public BasicScreen {
  public:
    engine::MaterialPtr puzzleMaterial;
    engine::Handle<engine::RectTransform> boardContainer;
    engine::Handle<engine::RectTransform> startingArea;
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::UIImage> boardPicture;
    std::vector<engine::Handle<GamePuzzlePiece>> pieces;  // in grid order
    // Template data: lays a grid's pieces on the board at their places and adds them to
    // `pieces`. Init calls it once, when it knows the count.
    std::function<void(GamePuzzle&, puzzle::Grid)> layPieces;
    float acceptRange = 100;
    engine::SpritePtr pieceBorder;
    engine::SpritePtr pieceComplete;
    std::vector<engine::SpritePtr> pieceVariants{nullptr};
    engine::Handle<engine::ParticleSystem> matchParticle;
    engine::Handle<engine::ParticleSystem> endParticle;
    int piecesPlaced = 0;

    void Init(ScreenController* owner) override;
    void End();
    void FixMatchReferences();
    void RandomizeVariants();

    int selectedImage() const { return selectedImage_; }
    puzzle::Grid grid() const { return grid_; }

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    static void MakeMatchReference(PuzzleMeshOverride& a, PuzzleMeshOverride& b);
    PuzzleMeshOverride* Edge(int piece, int side) const;
    void ShowPicture();
    void ListenToPieces();
    void Scatter();
    // A piece is in its place: its sparkle and sound, and the end when it was the last.
    void PieceSettled(GamePuzzlePiece& piece);
    // The last piece is in: the board glides to the middle, then the screen ends.
    void Solved();
    void PlayStartingSound();
    void PlayEndingSound();

    engine::TexturePtr previousTexture;
    int selectedImage_ = 0;
    puzzle::Grid grid_ = puzzle::GridFor(puzzle::kDefaultPieceCount);
};
