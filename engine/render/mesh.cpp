#include "engine/render/mesh.h"

namespace engine {

void AppendQuad(UIMesh& mesh, const Vec3 corners[4], Color32 color, Vec4 uvRect) {
    // Corner order: bottom-left, top-left, top-right, bottom-right.
    const Vec4 uv[4] = {{uvRect.x, uvRect.y, 0, 0},
                        {uvRect.x, uvRect.w, 0, 0},
                        {uvRect.z, uvRect.w, 0, 0},
                        {uvRect.z, uvRect.y, 0, 0}};
    static constexpr int kOrder[6] = {0, 1, 2, 2, 3, 0};
    for (int i : kOrder) {
        UIVertex v;
        v.position = corners[i];
        v.color = color;
        v.uv0 = uv[i];
        mesh.push_back(v);
    }
}

}  // namespace engine
