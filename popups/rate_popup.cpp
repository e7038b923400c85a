/*
 * Decides on which start the rate reminder opens, then carries it through to its end. TryOpen
 * works from two saved numbers, a switch-off flag and a count of starts. In the open popup, Init
 * ties the toggle to that flag, and the rate button leads through the age gate to a delayed close
 * and a thank-you. What happened is kept in three flags and reported once, at destruction.
 */
#include "popups/rate_popup.h"

#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "popups/age_gate_popup.h"
#include "prefs/app_prefs.h"

namespace {
constexpr const char* kDisableKey = "disableRateReminder";
constexpr const char* kCountKey = "rateTryCount";
// Starts counted before the reminder opens: counts 0..3 advance, 4 opens.
constexpr int kStartsBetween = 4;
constexpr float kFinishDelay = 0.4f;
}  // namespace

std::vector<AnalyticsParam> RatePopupParams(bool reminderState, bool clickedRate,
                                            bool solvedAgeGate) {
    // A press on rate outranks the tick box: with the box ticked, rate pressed and the gate
    // unsolved, the result is "failed_age_gate", and the tick shows only in the first parameter.
    const char* button = clickedRate
                             ? (solvedAgeGate ? "went_to_store" : "failed_age_gate")
                             : (reminderState ? "dont_show_again" : "just_closed_the_popup");
    return {AnalyticsParam("reminder_checkbox_state", reminderState ? "selected" : "deselected"),
            AnalyticsParam("button_state", button)};
}

bool RateReminderOn(engine::Runtime& runtime) {
    // The stored flag means off, so a missing value reads as 0 and the reminder starts switched
    // on.
    return AppPrefs::Of(runtime).GetInt(kDisableKey, 0) != 1;
}

void SetRateReminderOn(engine::Runtime& runtime, bool on) {
    AppPrefs::Of(runtime).SetInt(kDisableKey, on ? 0 : 1);
}

bool RatePopup::TryOpen(engine::Runtime& runtime) {
    // Starts are not counted while the reminder is off; switched on again, the count goes on from
    // where it stood.
    if (AppPrefs::Of(runtime).GetInt(kDisableKey, 0) == 1) return false;
    // Counted in the file itself, so no start is lost to another program counting too.
    bool due = false;
    AppPrefs::Of(runtime).ChangeInt(kCountKey, 0, [&due](int count) {
        due = count >= kStartsBetween;
        // The count returns to 0 before the popup is created, so call this once the controller
        // exists: a failed opening still uses up the turn, and the next comes five starts later.
        return due ? 0 : count + 1;
    });
    if (!due) return false;
    ScreenController* controller = ScreenController::Of(runtime);
    if (!controller) {
        engine::LogWarning("RatePopup: no ScreenController to open the reminder.");
        return false;
    }
    return controller->CreatePopup("RatePopup") != nullptr;
}

void RatePopup::Init(ScreenController* owner) {
    BasicPopup::Init(owner);
    reminderState = AppPrefs::Of(runtime()).GetInt(kDisableKey, 0) == 1;
    if (auto* t = toggle.get()) {
        t->SetIsOnWithoutNotify(reminderState);
        engine::Handle<RatePopup> self(this);
        t->onValueChanged.Add([self](bool on) {
            if (self) self->ReminderChangedState(on);
        });
    }
}

void RatePopup::ReminderChangedState(bool newState) {
    reminderState = newState;
    AppPrefs::Of(runtime()).SetInt(kDisableKey, newState ? 1 : 0);
}

void RatePopup::BtnRateNow() {
    clickedRate = true;
    engine::Handle<RatePopup> self(this);
    // If no gate opens, nothing follows, but clickedRate stays set for the report.
    if (AgeGatePopup* gate = AgeGatePopup::Open(screenController.get()))
        gate->ageGatePositive.Add([self] {
            if (self) self->BtnRateNowResult();
        });
}

void RatePopup::BtnRateNowResult() {
    // Set before the delay, so a popup destroyed while waiting still reports the gate as solved.
    solvedAgeGate = true;
    CallAfter("BtnRateNowFinish", kFinishDelay, [this] { BtnRateNowFinish(); });
}

void RatePopup::BtnRateNowFinish() {
    // screenController is read after Close, so this object has to outlive that call.
    Close(false);
    // No store to open: a thank-you rather than nothing at all.
    if (screenController) screenController->CreatePopup("ThanksPopup");
}

void RatePopup::OnDestroyed() {
    if (init())
        AnalyticsController::Of(runtime()).LogEvent(
            "popup_rate", false, RatePopupParams(reminderState, clickedRate, solvedAgeGate));
    BasicPopup::OnDestroyed();
}
