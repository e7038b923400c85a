#pragma once
// How many pieces a pack's puzzles are cut into: the child's last choice, kept per pack in the
// preferences ("puzzle_pieces_<pack>"), and the row of picture-only buttons on the options
// screen that shows it and takes a new one.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "games/puzzle/puzzle_rules.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

std::string PieceCountKey(const std::string& packId);
// The pack's last choice; twelve when none was made or the stored one is not a choice (logged).
puzzle::PieceCount RememberedPieceCount(engine::Runtime& runtime, const std::string& packId);
void RememberPieceCount(engine::Runtime& runtime, const std::string& packId,
                        puzzle::PieceCount count);
// The grown-ups' count for every puzzle; none while the child chooses.
std::optional<puzzle::PieceCount> FixedPieceCount(engine::Runtime& runtime);
void FixPieceCount(engine::Runtime& runtime, std::optional<puzzle::PieceCount> count);
// What the pack's next puzzle is cut into: the fixed count, else the pack's last choice.
puzzle::PieceCount PlayedPieceCount(engine::Runtime& runtime, const std::string& packId);

class PuzzleSizeChoice : public engine::Behaviour {
  public:
    struct Option {
        puzzle::PieceCount count = puzzle::kDefaultPieceCount;
        engine::Handle<engine::SceneObject> cell;  // holds the button; grows when chosen
        engine::Handle<engine::SceneObject> mark;  // behind the button, on the chosen one only
    };
    std::vector<Option> options;  // template data, smallest count first

    // Remembers the count for its screen's pack and marks its button.
    void Choose(puzzle::PieceCount count);
    puzzle::PieceCount chosen() const { return chosen_; }

  protected:
    void OnCreate() override;

  private:
    void Mark();
    std::string PackOfScreen() const;
    puzzle::PieceCount chosen_ = puzzle::kDefaultPieceCount;
};
