/*
 * A random three-digit problem is shown in words, and typed digits are compared with it as strings
 * as soon as enough are in. A right answer closes the popup and runs the positive listeners; a
 * wrong one leaves it open with the same problem. Either way the input takes a result colour that
 * fades while a delayed call waits to empty it. The flag toClear links that call to KeyPress,
 * which can do the emptying early.
 */
#include "popups/age_gate_popup.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"

namespace {
constexpr const char* kClearCall = "Clear";
constexpr float kClearDelay = 0.5f;
}  // namespace

// The digits {4, 0, 7} give the answer "407" and the words for names 4, 0 and 7, with the
// separator between them and the end after the last.
AgeGateProblem MakeAgeGateProblem(const std::array<int, 3>& digits,
                                  const std::array<std::string, 10>& names,
                                  const std::string& separator, const std::string& end,
                                  const std::function<std::string(const std::string&)>& word) {
    AgeGateProblem p;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The clamp keeps the index into names valid and the answer at one character per digit.
        const int d = std::clamp(digits[i], 0, 9);
        p.rightAnswer += std::to_string(d);
        if (i > 0) p.text += separator;
        p.text += word(names[d]);
    }
    p.text += end;
    return p;
}

AgeGatePopup* AgeGatePopup::Open(ScreenController* controller) {
    BasicPopup* popup = controller ? controller->CreatePopup("AgeGatePopup") : nullptr;
    return popup ? dynamic_cast<AgeGatePopup*>(popup) : nullptr;
}

void AgeGatePopup::ClearListeners() {
    ageGatePositive.Clear();
    ageGateNegative.Clear();
}

void AgeGatePopup::Activate() {
    BasicPopup::Activate();
    // A closing gate keeps the problem it showed.
    if (targetState == PopupState::Closed) return;
    SetInputColor(defaultColor);
    SetProblem();
}

std::array<int, 3> DrawAgeGateDigits(engine::Random& random) {
    // The upper bound is excluded, so 10 is never drawn.
    return {random.Range(0, 10), random.Range(0, 10), random.Range(0, 10)};
}

void AgeGatePopup::SetProblem() {
    LanguageManager& language = LanguageManager::Of(runtime());
    AgeGateProblem p =
        MakeAgeGateProblem(DrawAgeGateDigits(runtime().random()), names, descSeparator, descEnd,
                           [&language](const std::string& key) { return language.GetWord(key); });
    rightAnswer = std::move(p.rightAnswer);
    if (auto* t = problemText.get()) t->SetText(std::move(p.text));
    SetTyped("");
}

void AgeGatePopup::KeyPress(int number) {
    // A key pressed while the last result is still showing starts a new attempt: the pending call
    // is cancelled first, or it would wipe the digit typed now.
    if (toClear) {
        CancelCall(kClearCall);
        Clear();
    }
    if (typed_.empty() || typed_.size() < rightAnswer.size())
        SetTyped(typed_ + std::to_string(number));
    SetInputColor(defaultColor);
    if (typed_.size() >= rightAnswer.size()) OnSubmit();
}

void AgeGatePopup::OnSubmit() {
    // Finish runs outside callbacks, so the handle is taken beforehand to tell afterwards whether
    // this object still exists.
    engine::Handle<AgeGatePopup> self(this);
    if (typed_ == rightAnswer) {
        lerpColor = rightColor;
        Finish();
        // A listener may have destroyed the gate outright.
        if (!self) return;
    } else {
        lerpColor = wrongColor;
    }
    timeChangedColor = clock().time();
    SetInputColor(lerpColor);
    toClear = true;
    CallAfter(kClearCall, kClearDelay, [this] { Clear(); });
}

void AgeGatePopup::Clear() {
    toClear = false;
    SetTyped("");
}

void AgeGatePopup::Finish() {
    Close(false);
    // The list is copied and emptied before the call, so a listener added during it stays for the
    // next gate instead of being cleared with the old ones.
    engine::Event<> listeners = ageGatePositive;
    ClearListeners();
    listeners.Invoke();
}

void AgeGatePopup::Cancel() {
    Close(false);
    engine::Event<> listeners = ageGateNegative;
    ClearListeners();
    listeners.Invoke();
}

void AgeGatePopup::OnFrame() {
    BasicPopup::OnFrame();
    engine::UIText* t = inputText.get();
    if (!t || t->color() == defaultColor) return;
    // The factor 2 makes the fade last half a second, matching kClearDelay: 0.25 s after the
    // answer the colour is halfway back to the default.
    const float f = std::clamp((clock().time() - timeChangedColor) * 2, 0.0f, 1.0f);
    t->SetColor(engine::Lerp(lerpColor, defaultColor, f));
}

void AgeGatePopup::OnDestroyed() {
    ClearListeners();
    BasicPopup::OnDestroyed();
}

void AgeGatePopup::SetTyped(std::string digits) {
    typed_ = std::move(digits);
    // Two spaces between the digits, so each reads on its own.
    std::string shown;
    for (char digit : typed_) {
        if (!shown.empty()) shown += "  ";
        shown += digit;
    }
    if (auto* t = inputText.get()) t->SetText(std::move(shown));
}

void AgeGatePopup::SetInputColor(engine::Color c) {
    if (auto* t = inputText.get()) t->SetColor(c);
}
