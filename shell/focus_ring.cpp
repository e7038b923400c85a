/*
 * Builds the ring's mesh from two flat bands laid over each other: a wide dark one, then a
 * narrower white one that leaves a dark edge showing on both its sides. Each band is a closed
 * strip of quads between two outlines of the same rectangle, and the outlines have equally many
 * points so that they can be paired by index.
 */
#include "shell/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/mesh.h"
#include "shell/ui_build.h"

namespace {

constexpr int kCornerSteps = 8;

// The rounded outline `grow` units outside the rectangle, counter-clockwise from the
// bottom-right corner's lowest point.
std::vector<engine::Vec2> Outline(const engine::RectF& rect, float cornerRadius, float grow) {
    // Cut to half the shorter side so that the corner centres cannot cross: a radius of 36 on a
    // target 40 high becomes 20.
    const float r = std::max(0.0f, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    // The growth goes into the radius while the centres stay put, so point i of a wider outline
    // lies straight out from point i of a narrower one.
    const float radius = r + grow;
    const engine::Vec2 centres[4] = {{rect.xMax() - r, rect.y + r},
                                     {rect.xMax() - r, rect.yMax() - r},
                                     {rect.x + r, rect.yMax() - r},
                                     {rect.x + r, rect.y + r}};
    std::vector<engine::Vec2> points;
    points.reserve(4 * (kCornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -std::numbers::pi_v<float> / 2 + corner * std::numbers::pi_v<float> / 2;
        for (int s = 0; s <= kCornerSteps; ++s) {
            // Both ends of the quarter turn are included; the straight sides come from joining one
            // corner's last point to the next one's first.
            const float a = start + (std::numbers::pi_v<float> / 2) * float(s) / kCornerSteps;
            points.push_back(centres[corner] + engine::Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return points;
}

}  // namespace

void AppendRoundedBand(engine::UIMesh& mesh, const engine::RectF& rect, float cornerRadius,
                       float outside, float inside, engine::Color32 color) {
    const std::vector<engine::Vec2> outer = Outline(rect, cornerRadius, outside);
    const std::vector<engine::Vec2> inner = Outline(rect, cornerRadius, inside);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        // Wraps to close the band: 4 corners of 9 points give 36 quads.
        const std::size_t j = (i + 1) % outer.size();
        const engine::Vec3 corners[4] = {{inner[i].x, inner[i].y, 0},
                                         {outer[i].x, outer[i].y, 0},
                                         {outer[j].x, outer[j].y, 0},
                                         {inner[j].x, inner[j].y, 0}};
        engine::AppendQuad(mesh, corners, color, {0, 0, 1, 1});
    }
}

void FocusRing::OnCreate() {
    Graphic::OnCreate();
    SetRaycastTarget(false);
}

void FocusRing::BuildMesh(engine::UIMesh& mesh, const engine::RectF& rect) {
    const float alpha = color().a * tint().a;
    const auto shade = [alpha](engine::Color c) {
        c.a *= alpha;
        return engine::ToColor32(c);
    };
    // With the default look the dark band runs from 12 to 42 units outside the target and the
    // white from 18 to 36.
    const float in = look.margin, out = look.margin + 2 * look.edge + look.band;
    AppendRoundedBand(mesh, rect, look.cornerRadius, out, in, shade(ui::look::kInk));
    AppendRoundedBand(mesh, rect, look.cornerRadius, out - look.edge, in + look.edge,
                      shade(ui::look::kWhite));
}
