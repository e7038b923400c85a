#pragma once
// One side of a jigsaw piece: replaces its image's rectangle by a diamond over a quarter of the
// piece's cell plus the room outside that side where a tab may reach, and writes into each
// vertex where in the picture it lies (uv1), tab or socket (red) and the outline (green). The
// puzzle material's shader draws the rest from the side's sprite.
#include <array>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/mesh_modifier.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

class GamePuzzlePiece;

class PuzzleMeshOverride : public engine::MeshModifier {
  public:
    using Table = std::array<engine::Vec2, 6>;

    // The piece's cell in picture coordinates; (x, y) is its bottom-left corner.
    engine::RectF uvRect{0, 0, 1, 1};
    engine::Handle<PuzzleMeshOverride> match;
    engine::Handle<GamePuzzlePiece> gamePuzzlePiece;
    float border = 0.3f;
    bool positive = false;
    int index = 0;  // 0 left, 1 top, 2 right, 3 bottom

    engine::RectTransform* elementRect();
    engine::UIImage* image();

    void ModifyMesh(engine::UIMesh& mesh) override;
    // A copy of a moved towards b by time; every other attribute is a's.
    static engine::UIVertex LerpPosition(const engine::UIVertex& a, const engine::UIVertex& b,
                                         float time);
    // The piece coordinates of the six output vertices of a side.
    static const Table& TableFor(int side);

  private:
    engine::Handle<engine::RectTransform> elementRect_;
    engine::Handle<engine::UIImage> image_;
};

// The side's diamond from a plain six-vertex rectangle; other meshes come back unchanged.
engine::UIMesh PuzzleSideMesh(const engine::UIMesh& plain, engine::RectF uvRect, int side,
                              bool positive, float border);
