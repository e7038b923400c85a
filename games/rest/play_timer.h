#pragma once
// Keeps the day's play time and acts on it: counts every frame the app is in front, shows the
// gentle "nearly time" sign with its sound a minute before the limit, and once the limit is
// reached leads to the rest screen as soon as the child is on a menu, on an end screen after its
// celebration, or back from the picture in progress (which is never cut short).
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "games/rest/play_time_rules.h"

namespace engine {
class SceneObject;
}
class BasicScreen;

class PlayTimer : public engine::Behaviour {
  public:
    // The device's date, "YYYY-MM-DD".
    std::function<std::string()> today;
    // Shown over every screen for a few seconds at the warning; set by the main scene.
    engine::Handle<engine::SceneObject> nearlySign;
    static constexpr float kSignSeconds = 6;
    static constexpr const char* kRestScreen = "Rest";
    static constexpr const char* kSignSound = "ui_nearly_time";

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void Warn();
    void StepSign();
    void RestWhenDue();
    playtime::Screen KindOf(const BasicScreen& screen) const;

    engine::Handle<BasicScreen> screen_;
    double screenSince_ = 0;
    double signSince_ = -1;  // the sign shows from then; -1 while hidden
    bool warned_ = false;
    engine::CallbackId suspendHook_ = 0;
    bool hooked_ = false;
};
