#pragma once
// How many differences a pack's pictures ask for: 3, 5 or 7, the child's (or grown-up's) last
// choice kept per pack in the preferences ("differences_count_<pack>"), and the row of
// picture-only buttons on the options screen that shows it and takes a new one.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

enum class DifferenceCount { Three = 3, Five = 5, Seven = 7 };
inline constexpr std::array<DifferenceCount, 3> kDifferenceCounts = {
    DifferenceCount::Three, DifferenceCount::Five, DifferenceCount::Seven};
// All seven until someone picks fewer.
inline constexpr DifferenceCount kDefaultDifferenceCount = DifferenceCount::Seven;

constexpr int DifferencesIn(DifferenceCount count) {
    return static_cast<int>(count);
}
std::optional<DifferenceCount> DifferenceCountOf(int differences);

std::string DifferenceCountKey(const std::string& packId);
// The pack's last choice; seven when none was made or the stored one is not a choice (logged).
DifferenceCount RememberedDifferenceCount(engine::Runtime& runtime, const std::string& packId);
void RememberDifferenceCount(engine::Runtime& runtime, const std::string& packId,
                             DifferenceCount count);
// The grown-ups' count for every differences picture; none while the child chooses.
std::optional<DifferenceCount> FixedDifferenceCount(engine::Runtime& runtime);
void FixDifferenceCount(engine::Runtime& runtime, std::optional<DifferenceCount> count);
// What the pack's next picture asks for: the fixed count, else the pack's last choice.
DifferenceCount PlayedDifferenceCount(engine::Runtime& runtime, const std::string& packId);

class DifferenceCountChoice : public engine::Behaviour {
  public:
    struct Option {
        DifferenceCount count = kDefaultDifferenceCount;
        engine::Handle<engine::SceneObject> cell;  // holds the button; grows when chosen
        engine::Handle<engine::SceneObject> mark;  // behind the button, on the chosen one only
    };
    std::vector<Option> options;  // template data, smallest count first

    // Remembers the count for its screen's pack and marks its button.
    void Choose(DifferenceCount count);
    DifferenceCount chosen() const { return chosen_; }

  protected:
    void OnCreate() override;

  private:
    void Mark();
    std::string PackOfScreen() const;
    DifferenceCount chosen_ = kDefaultDifferenceCount;
};
