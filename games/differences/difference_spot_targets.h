#pragma once
// A differences picture's spots as targets of the focus (see difference_spot_rules.h): a child
// with keys or switches steps through an even grid on each picture and chooses where to look.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "shell/focus_targets.h"

class DifferencesGame;
class DifferencesPicture;

class DifferenceSpotTargets : public engine::Behaviour, public FocusPartsSource {
  public:
    void AddFocusParts(std::vector<FocusTarget>& parts) const override;

  private:
    const DifferencesGame* Game() const;

    // Worked out at the first ask: the reference map does not change during a round.
    mutable std::optional<std::vector<std::optional<engine::Vec2>>> centres_;
};
