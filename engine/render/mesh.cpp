#include "engine/render/mesh.h"

#include <cstring>
#include <type_traits>

namespace engine {

// A vertex has default values, so the standard containers copy it one by one unless told.
static_assert(std::is_trivially_copyable_v<UIVertex>);

void CopyVertices(const UIMesh& from, UIMesh& to) {
    to.resize(from.size());
    if (!from.empty()) std::memcpy(to.data(), from.data(), from.size() * sizeof(UIVertex));
}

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
