/*
 * Turns the plain rectangle of a piece's side image into a diamond, half inside the piece's cell
 * and half outside it. ModifyMesh passes the mesh to PuzzleSideMesh, which writes the shader's
 * data into the vertices, turns the rectangle so that one folding recipe serves the four sides,
 * and folds it last. The recipe and the tables rely on the same order of the six incoming
 * vertices, so they have to change together.
 */
#include "games/puzzle/puzzle_mesh_override.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

using engine::Vec2;
using Table = PuzzleMeshOverride::Table;

// Coordinates run from 0 to 1 over twice the cell, so the cell itself lies between 0.25 and 0.75.
// Entry 1 is the point half a cell outside the side and entry 4 the cell's centre; the repeated
// entries are the corners the two triangles share.
constexpr Table uvsA{
    {{0.25f, 0.25f}, {0, 0.5f}, {0.25f, 0.75f}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.25f, 0.25f}}};
constexpr Table uvsB{
    {{0.25f, 0.75f}, {0.5f, 1}, {0.75f, 0.75f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0.25f, 0.75f}}};
constexpr Table uvsC{
    {{0.75f, 0.75f}, {1, 0.5f}, {0.75f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}}};
constexpr Table uvsD{
    {{0.75f, 0.25f}, {0.5f, 0}, {0.25f, 0.25f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.25f}}};

// A quarter turn clockwise per side, about c, of the rectangle's corners: measured in half
// extents, so a cell wider than tall turns into itself (the diamond stays inscribed in its
// element) and a square one turns exactly.
engine::Vec3 Turn(engine::Vec3 p, engine::Vec3 c, engine::Vec2 half, int side) {
    // An empty rectangle has nothing to turn, and its zero extent must not reach the divisions
    // below.
    if (half.x <= 0 || half.y <= 0) return p;
    const float x = (p.x - c.x) / half.x, y = (p.y - c.y) / half.y;
    switch (((side % 4) + 4) % 4) {
        case 1:
            return {c.x + y * half.x, c.y - x * half.y, p.z};
        case 2:
            return {c.x - x * half.x, c.y - y * half.y, p.z};
        case 3:
            return {c.x - y * half.x, c.y + x * half.y, p.z};
        default:
            return p;
    }
}

}  // namespace

const Table& PuzzleMeshOverride::TableFor(int side) {
    switch (side) {
        case 0:
            return uvsA;
        case 1:
            return uvsB;
        case 2:
            return uvsC;
        default:
            return uvsD;
    }
}

// Keeping a's uv0 is what stretches the whole sprite over the folded diamond.
engine::UIVertex PuzzleMeshOverride::LerpPosition(const engine::UIVertex& a,
                                                  const engine::UIVertex& b, float time) {
    engine::UIVertex v = a;
    v.position = a.position * (1 - time) + b.position * time;
    return v;
}

engine::UIMesh PuzzleSideMesh(const engine::UIMesh& plain, engine::RectF uvRect, int side,
                              bool positive, float border) {
    if (plain.size() != 6) return plain;
    std::array<engine::UIVertex, 6> s;
    for (int i = 0; i < 6; ++i) s[i] = plain[i];
    // Vertices 0 and 2 must be opposite corners, and the centre has to be taken before the loop
    // below moves them.
    const engine::Vec3 c = (s[0].position + s[2].position) * 0.5f;
    const engine::Vec2 half{std::fabs(s[2].position.x - s[0].position.x) / 2,
                            std::fabs(s[2].position.y - s[0].position.y) / 2};
    const Table& t = PuzzleMeshOverride::TableFor(side);
    // This replaces the image's own colour, so a tint set there is lost. The shader only asks
    // whether green reaches 0.001, not how large it is.
    const engine::Color32 color = engine::ToColor32({positive ? 1.0f : 0.0f, border, 0, 1});
    // The sprite's rectangle of its texture (it may share an atlas page), for the shader's turn.
    engine::Vec4 cell{s[0].uv0.x, s[0].uv0.y, s[0].uv0.x, s[0].uv0.y};
    for (const engine::UIVertex& v : s)
        cell = {std::min(cell.x, v.uv0.x), std::min(cell.y, v.uv0.y), std::max(cell.z, v.uv0.x),
                std::max(cell.w, v.uv0.y)};
    for (int i = 0; i < 6; ++i) {
        s[i].uv2 = cell;
        // For a cell at x 0.25 and 0.25 wide, table values 0, 0.25 and 0.5 give 0.125, 0.25 and
        // 0.375: half a cell outside, the left edge and the centre.
        s[i].uv1 = {uvRect.x - uvRect.width / 2 + 2 * t[i].x * uvRect.width,
                    uvRect.y - uvRect.height / 2 + 2 * t[i].y * uvRect.height, 0, 0};
        s[i].color = color;
        s[i].position = Turn(s[i].position, c, half, side);
    }
    // Fold the rectangle into its inscribed diamond; each step sees the ones before it.
    s[5] = PuzzleMeshOverride::LerpPosition(s[5], s[4], 0.5f);
    s[4] = PuzzleMeshOverride::LerpPosition(s[4], s[3], 0.5f);
    s[3] = PuzzleMeshOverride::LerpPosition(s[3], s[1], 0.5f);
    s[2] = PuzzleMeshOverride::LerpPosition(s[2], s[1], 0.5f);
    // Vertex 1 moves only now, because vertices 2 and 3 needed its old corner.
    s[1] = PuzzleMeshOverride::LerpPosition(s[1], s[0], 0.5f);
    // Vertex 5 already sits on its midpoint, so a full step puts vertex 0 on the same point and
    // closes the diamond.
    s[0] = PuzzleMeshOverride::LerpPosition(s[0], s[5], 1);
    return engine::UIMesh(s.begin(), s.end());
}

engine::RectTransform* PuzzleMeshOverride::elementRect() {
    if (!elementRect_) elementRect_ = object().GetBehaviour<engine::RectTransform>();
    return elementRect_.get();
}

engine::UIImage* PuzzleMeshOverride::image() {
    if (!image_) image_ = object().GetBehaviour<engine::UIImage>();
    return image_.get();
}

void PuzzleMeshOverride::ModifyMesh(engine::UIMesh& mesh) {
    if (!enabled()) return;
    mesh = PuzzleSideMesh(mesh, uvRect, index, positive, border);
}
