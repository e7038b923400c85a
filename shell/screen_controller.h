#pragma once
// The owner of the current screen and the popup stack: creates screens and popups from
// templates by name, slides screens, keeps the dimmer under popups and gates UI input with
// input locks.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "shell/screen_args.h"
#include "shell/screen_exit.h"
#include "shell/ui_behaviour.h"

namespace engine {
class InputDispatcher;
class Runtime;
class SceneObject;
class UIImage;
}  // namespace engine

class BasicScreen;
class BasicPopup;

class ScreenController : public UIBehaviour {
  public:
    enum class Direction : int { center = 0, left = -1, right = 1, up = 2, down = -2 };

    using PopupList = std::vector<engine::Handle<BasicPopup>>;

    // The running app's controller; none before the main scene makes one.
    static ScreenController* Of(engine::Runtime& runtime);
    // The running app's open popups, the one on top last.
    static PopupList& ActivePopups(engine::Runtime& runtime);

    engine::InputDispatcher* inputDispatcher = nullptr;
    std::vector<engine::Handle<engine::Tracked>> inputLocks;
    engine::Handle<engine::SceneObject> popupDimmer;
    engine::Handle<engine::UIImage> popupDimmerImage;
    float popupDimmerAlpha = 0;
    engine::Handle<engine::SceneObject> centerScreenPosition, leftScreenPosition,
        rightScreenPosition, upScreenPosition, downScreenPosition;
    std::vector<engine::TemplateRef> screenTemplates;
    std::vector<engine::TemplateRef> popupTemplates;
    // Fires once Home is shown at start-up; what opens over it (the rate reminder) is the
    // main scene's choice.
    engine::Event<> homeShown;

    BasicScreen* currentScreen() const;
    void SetCurrentScreen(BasicScreen* screen);

    BasicScreen* CreateScreen(const std::string& targetName, engine::Vec3 position,
                              ScreenArgs args = {});
    BasicPopup* CreatePopup(const std::string& targetName);
    // The current screen leaves by `exit`, handing on its own arguments or `next`.
    void ChangeScreen(ScreenExit exit);
    void ChangeScreen(ScreenExit exit, const ScreenArgs& next);
    engine::SceneObject* ScreenDirection(Direction dir) const;

    // UI input is off while any owner holds a lock (on the running app's controller).
    static void AddInputLock(engine::Runtime& runtime,
                             const engine::Handle<engine::Tracked>& owner);
    static void RemoveInputLock(engine::Runtime& runtime,
                                const engine::Handle<engine::Tracked>& owner);
    bool inputEnabled() const;
    void SetInputEnabled(bool enabled);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void DropGoneLocks();
    void StepDimmer();
    engine::InputDispatcher* FindDispatcher() const;

    engine::Handle<BasicScreen> currentScreen_;
};

inline ScreenController::Direction operator-(ScreenController::Direction d) {
    return static_cast<ScreenController::Direction>(-static_cast<int>(d));
}
