#pragma once
// One focus for keys, switches and game pads: it moves between the targets on screen as the
// frame's navigation intents ask (engine::Input::intents), shows the ring round the focused one,
// and chooses by tapping it through the Input service, so a choice sounds and acts exactly as
// a finger's tap. The ring shows from the first intent and hides at the first real touch. A
// popup takes the focus while it is open; when it closes the focus goes back where it was.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/input/nav_intent.h"
#include "shell/focus_targets.h"

namespace engine {
class SceneObject;
}

class FocusNavigator : public engine::Behaviour {
  public:
    // The child object that draws the ring (a FocusRing); shown only with the focus.
    engine::Handle<engine::SceneObject> ring;

    // The focused target while the focus shows.
    const std::optional<FocusTarget>& focused() const { return focused_; }
    bool showing() const { return showing_; }

  protected:
    void OnFrame() override;

  private:
    void Apply(engine::NavIntent intent, const std::vector<FocusTarget>& targets);
    std::optional<std::size_t> Current(const std::vector<FocusTarget>& targets) const;
    // Focuses the target and, when it is new, scrolls it into its view.
    void FocusOn(const FocusTarget& target);
    void ScrollIntoView(const FocusTarget& target);
    void PlaceRing();

    std::optional<FocusTarget> focused_;
    std::vector<FocusTarget> recent_;  // the last ones focused, newest last
    bool showing_ = false;
};
