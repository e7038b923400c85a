#pragma once
// A count a grown-up fixed for a game on every pack (the puzzle's pieces, the differences to
// find), kept in the preferences as a number; absent or 0 leaves the choice to the child.
#include <functional>
#include <optional>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

inline constexpr const char* kFixedPiecesKey = "fixedPuzzlePieces";
inline constexpr const char* kFixedDifferencesKey = "fixedDifferences";

// The stored number when the game offers it; otherwise none (a stray one is logged).
std::optional<int> FixedCount(engine::Runtime& runtime, const char* key,
                              const std::function<bool(int)>& offered);
// None gives the choice back to the child.
void SetFixedCount(engine::Runtime& runtime, const char* key, std::optional<int> count);

// On an options screen whose count is fixed: the row of counts goes and the pictures grow into
// its room, down to the screen's edge margin.
void HideCountChoice(engine::SceneObject& screen, const char* row, const char* pictures);
