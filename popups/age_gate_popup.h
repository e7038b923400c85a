#pragma once
// The parental gate: three digits named in words must be typed on a keypad. The outcome
// reaches the callers through the gate's two callback lists, which are emptied whenever it
// finishes, is cancelled or is destroyed.
#include <array>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "shell/basic_popup.h"

namespace engine {
class UIText;
}

// The problem for three digits: the answer to type and the sentence that names the digits.
struct AgeGateProblem {
    std::string rightAnswer;
    std::string text;
};

namespace engine {
class Random;
}
// Three digits, each uniform over 0 to 9, repeats allowed.
std::array<int, 3> DrawAgeGateDigits(engine::Random& random);

AgeGateProblem MakeAgeGateProblem(const std::array<int, 3>& digits,
                                  const std::array<std::string, 10>& names,
                                  const std::string& separator, const std::string& end,
                                  const std::function<std::string(const std::string&)>& word);

class AgeGatePopup : public BasicPopup {
  public:
    // Opens a gate over the controller's screen; none without a controller or the template.
    static AgeGatePopup* Open(ScreenController* controller);

    engine::Event<> ageGatePositive;
    engine::Event<> ageGateNegative;

    engine::Handle<engine::UIText> problemText;
    engine::Handle<engine::UIText> inputText;
    engine::Color defaultColor{0.18f, 0.16f, 0.24f, 1};
    engine::Color rightColor{0.2f, 0.7f, 0.3f, 1};
    engine::Color wrongColor{0.9f, 0.25f, 0.25f, 1};
    std::string rightAnswer;
    std::string descSeparator = ", ";
    std::string descEnd = ".";

    void Activate() override;
    void KeyPress(int number);
    void OnSubmit();
    void Clear();
    void Finish();
    void Cancel();

    // Empties both lists; copies are run so a listener may already queue for the next gate.
    void ClearListeners();
    // The digits typed so far.
    const std::string& typed() const { return typed_; }

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void SetProblem();
    void SetTyped(std::string digits);
    void SetInputColor(engine::Color c);

    std::array<std::string, 10> names{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string typed_;
    bool toClear = false;
    float timeChangedColor = 0;
    engine::Color lerpColor = engine::Color::White();
};
