#pragma once
// UI vertices and meshes. A plain image is a list of six vertices (two triangles); mesh
// modifiers may replace an element's vertices with any triangle list.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct UIVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    Vec4 tangent{1, 0, 0, -1};
    Color32 color;
    Vec4 uv0, uv1, uv2, uv3;
};

// Triangle list: every three vertices make one triangle.
using UIMesh = std::vector<UIVertex>;

// Copies in bulk, into the storage the target already has where it is large enough: this runs
// over every vertex of a frame, several times a frame.
void CopyVertices(const UIMesh& from, UIMesh& to);

// Appends the six vertices of a quad from its corners (bottom-left, top-left, top-right,
// bottom-right) with texture coordinates uvRect = (uMin, vMin, uMax, vMax).
void AppendQuad(UIMesh& mesh, const Vec3 corners[4], Color32 color, Vec4 uvRect);

}  // namespace engine
