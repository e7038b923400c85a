/*
 * Compares each piece's box with the screen's edges, the controls and the later pieces, and
 * collects a readable line for each problem. It only reads its arguments, so an empty result means
 * that no rule was broken.
 */
#include "autoplay/clearance_rules.h"

#include <algorithm>
#include <cmath>

namespace clearance {
namespace {

constexpr float kRounding = 0.5f;

std::string Pixels(float px) {
    return std::to_string(int(std::lround(px))) + " px";
}

// How far apart two boxes are: the larger of the gaps across and down, negative where they
// overlap (then by how much in the shallower direction).
float Gap(const Box& a, const Box& b) {
    // Boxes 20 px apart across and 30 px apart down give 30, not the diagonal distance.
    // Overlapping by 10 across and 40 down gives -10.
    const float across = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float down = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(across, down);
}

}  // namespace

std::vector<std::string> Problems(const std::vector<Box>& pieces, const std::vector<Box>& controls,
                                  engine::Vec2 screen, float margin) {
    std::vector<std::string> problems;
    const std::string wanted = " (margin " + Pixels(margin) + ")";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box& p = pieces[i];
        // Negative when the piece sticks out of the screen. With a margin of 20, an edge distance
        // of 19.6 passes and 19.4 is reported.
        const float edge = std::min({p.min.x, p.min.y, screen.x - p.max.x, screen.y - p.max.y});
        if (edge < margin - kRounding)
            problems.push_back(p.name + ": " + Pixels(edge) + " from the screen's edge" + wanted);
        for (const Box& c : controls)
            if (const float gap = Gap(p, c); gap < margin - kRounding)
                problems.push_back(p.name + ": " + Pixels(gap) + " from " + c.name + wanted);
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (Gap(p, pieces[j]) < -kRounding)
                problems.push_back(p.name + ": overlaps " + pieces[j].name);
    }
    return problems;
}

}  // namespace clearance
