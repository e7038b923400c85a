#pragma once
// Looks over a screen (or a popup) as laid out on the current window for what a child would
// trip on: a control off screen, too small to hit, or whose centre or corners give the tap to
// something else; a text running out of its box or too small to read; a background not covering the
// screen; a lasting effect (snow) drawn over the controls.
#include <string>
#include <vector>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace layout_check {

// Smallest side of a control, as a part of the screen's shorter side.
inline constexpr float kSmallestControl = 0.045f;
// Smallest font size of a text as shown (after any shrinking), likewise.
inline constexpr float kSmallestText = 0.015f;

struct Counts {
    int controls = 0;
    int texts = 0;
    int backgrounds = 0;
};

// One line per problem, each naming the object by its path from `root`; `counts` (when given)
// adds what was looked at.
std::vector<std::string> Check(engine::Runtime& runtime, const engine::SceneObject& root,
                               Counts* counts = nullptr);

}  // namespace layout_check
