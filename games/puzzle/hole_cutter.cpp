/*
 * Cuts a hole into a plain image by replacing its two triangles with four rectangles: full-height
 * strips left and right of the hole, and strips below and above it in between. Positions and
 * texture coordinates use the same fractions, so the picture on what remains does not shift.
 */
#include "games/puzzle/hole_cutter.h"

#include "engine/core/math.h"

namespace {

// Fractions outside 0 to 1 stop at the rectangle's edge, so no strip reaches beyond the image.
float LerpClamped(float p, float q, float t) {
    return p + (q - p) * engine::Clamp01(t);
}

}  // namespace

void HoleCutter::CreateSegment(engine::UIMesh& list, const engine::UIVertex& like, engine::Vec4 r,
                               engine::Vec4 uv) {
    // Bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    const engine::Vec2 corners[6] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.w},
                                     {r.z, r.w}, {r.z, r.y}, {r.x, r.y}};
    const engine::Vec2 uvs[6] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w},
                                 {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 6; ++i) {
        engine::UIVertex v = like;
        v.position = {corners[i].x, corners[i].y, 0};
        v.uv0 = {uvs[i].x, uvs[i].y, 0, 0};
        list.push_back(v);
    }
}

void HoleCutter::ModifyMesh(engine::UIMesh& mesh) {
    // Only a single plain rectangle (six vertices here) is cut; sliced or filled meshes stay.
    if (!enabled() || mesh.size() != 6) return;
    const engine::UIVertex first = mesh[0];
    // Vertices 0 and 2 are taken as opposite corners, the order CreateSegment writes too.
    const engine::Vec3 p0 = mesh[0].position, p2 = mesh[2].position;
    const engine::Vec2 u0{mesh[0].uv0.x, mesh[0].uv0.y}, u2{mesh[2].uv0.x, mesh[2].uv0.y};
    float a = x0, b = x1;
    // For a 400 by 200 image with y from 0.25 to 0.75 and x from 0 to 1, h is 0.125, so the hole
    // runs from 0.375 to 0.625: 100 wide and 100 high. An image without width skips this, as it
    // would divide by zero.
    if (useHeightforWidth && p2.x != p0.x) {
        const float m = (x0 + x1) / 2;
        const float h = (y1 - y0) * (p2.y - p0.y) / (p2.x - p0.x) / 2;
        a = m - h;
        b = m + h;
    }
    const float X0 = LerpClamped(p0.x, p2.x, a), X1 = LerpClamped(p0.x, p2.x, b);
    const float Y0 = LerpClamped(p0.y, p2.y, y0), Y1 = LerpClamped(p0.y, p2.y, y1);
    const float ua = LerpClamped(u0.x, u2.x, a), ub = LerpClamped(u0.x, u2.x, b);
    const float va = LerpClamped(u0.y, u2.y, y0), vb = LerpClamped(u0.y, u2.y, y1);
    engine::UIMesh out;
    out.reserve(24);
    CreateSegment(out, first, {p0.x, p0.y, X0, p2.y}, {u0.x, u0.y, ua, u2.y});
    CreateSegment(out, first, {X1, p0.y, p2.x, p2.y}, {ub, u0.y, u2.x, u2.y});
    CreateSegment(out, first, {X0, p0.y, X1, Y0}, {ua, u0.y, ub, va});
    CreateSegment(out, first, {X0, Y1, X1, p2.y}, {ua, vb, ub, u2.y});
    mesh = std::move(out);
}
