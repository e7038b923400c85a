#pragma once
// Looks over a screen (or a popup) as laid out on the current window for what a child would
// trip on: a control off screen, under the touch floor of the hands it is for (touch_floor.h),
// or whose centre or corners give the tap to something else; a text running out of its box or
// shown under its floor; a grid in one column where two would fit at the floor; a grid that
// must show every choice at once hiding some; a background not covering the screen; a lasting
// effect (snow) drawn over the controls or, under a popup, over the dimmer; a text running under
// a control drawn after it; a piece of play (shell/keeps_clear.h) nearer the
// screen's edge or a control than the screen margin, or overlapping another. What it measured it
// can hand back (layout_report.h).
#include <string>
#include <vector>

#include "autoplay/layout_report.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace layout_check {

// Smallest font size of a text a child's screen shows (after any shrinking), as a part of the
// screen's shorter side; a grown-ups' popup has its own (layout::GrownUpTextFloor).
inline constexpr float kSmallestText = 0.015f;

struct Counts {
    int controls = 0;
    int texts = 0;
    int backgrounds = 0;
    int grids = 0;
};

// Where the pieces of play under `root` are and how large, in the world: a screen is looked at
// once they hold still (a jigsaw's pieces fly to their places as it opens).
std::vector<float> PiecesAt(const engine::SceneObject& root);

// A lasting effect (snow) outside `popup` drawn after `dimmer`, so bright over the screen the
// dimmer dims: one line each.
std::vector<std::string> OverTheDimmer(engine::Runtime& runtime, const engine::SceneObject& dimmer,
                                       const engine::SceneObject& popup);

// One line per problem, each naming the object by its path from `root`; `counts` (when given)
// adds what was looked at, `measured` (when given) receives it.
std::vector<std::string> Check(engine::Runtime& runtime, const engine::SceneObject& root,
                               Counts* counts = nullptr, layout_report::Screen* measured = nullptr);

}  // namespace layout_check
