#pragma once
// The rate reminder: opens by itself on every fifth start until its do-not-remind toggle is
// ticked; its rate button passes through the age gate before asking for a rating.
#include "engine/core/handle.h"
#include "shell/analytics_controller.h"
#include "shell/basic_popup.h"

namespace engine {
class Runtime;
class Toggle;
}  // namespace engine

// The "popup_rate" parameters, in their order.
std::vector<AnalyticsParam> RatePopupParams(bool reminderState, bool clickedRate,
                                            bool solvedAgeGate);

// Whether the reminder opens by itself (a grown-up may switch it off for good, or on again).
bool RateReminderOn(engine::Runtime& runtime);
void SetRateReminderOn(engine::Runtime& runtime, bool on);

class RatePopup : public BasicPopup {
  public:
    engine::Handle<engine::Toggle> toggle;

    // Once per start, after the home screen exists: opens the reminder when due.
    static bool TryOpen(engine::Runtime& runtime);

    void Init(ScreenController* owner) override;
    void BtnRateNow();
    void ReminderChangedState(bool newState);

  protected:
    void OnDestroyed() override;

  private:
    void BtnRateNowResult();
    void BtnRateNowFinish();

    bool clickedRate = false;
    bool solvedAgeGate = false;
    bool reminderState = false;
};
