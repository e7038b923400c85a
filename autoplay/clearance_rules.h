#pragma once
// The room the pieces of play keep (shell/keeps_clear.h), as a pure rule over their boxes on the
// screen: a margin from the screen's edges and from the other controls, and no two overlapping.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace clearance {

struct Box {
    std::string name;
    engine::Vec2 min, max;  // screen pixels
};

// One line per problem: a piece nearer the screen's edge or a control than `margin`, or two
// pieces overlapping (each pair once). Half a pixel is given for rounding.
std::vector<std::string> Problems(const std::vector<Box>& pieces, const std::vector<Box>& controls,
                                  engine::Vec2 screen, float margin);

}  // namespace clearance
