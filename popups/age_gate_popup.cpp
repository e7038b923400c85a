#include "popups/age_gate_popup.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"

engine::Event<> AgeGatePopup::ageGatePositive;
engine::Event<> AgeGatePopup::ageGateNegative;

namespace {
constexpr const char* kClearCall = "Clear";
constexpr float kClearDelay = 0.5f;
}  // namespace

AgeGateProblem MakeAgeGateProblem(const std::array<int, 3>& digits,
                                  const std::array<std::string, 10>& names,
                                  const std::string& separator, const std::string& end,
                                  const std::function<std::string(const std::string&)>& word) {
    AgeGateProblem p;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = std::clamp(digits[i], 0, 9);
        p.rightAnswer += std::to_string(d);
        if (i > 0) p.text += separator;
        p.text += word(names[d]);
    }
    p.text += end;
    return p;
}

std::string WithoutSpaces(const std::string& text) {
    std::string out = text;
    std::erase(out, ' ');
    return out;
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
    return {random.Range(0, 10), random.Range(0, 10), random.Range(0, 10)};
}

void AgeGatePopup::SetProblem() {
    LanguageManager& language = LanguageManager::Of(runtime());
    AgeGateProblem p =
        MakeAgeGateProblem(DrawAgeGateDigits(runtime().random()), names, descSeparator, descEnd,
                           [&language](const std::string& key) { return language.GetWord(key); });
    rightAnswer = std::move(p.rightAnswer);
    if (auto* t = problemText.get()) t->SetText(std::move(p.text));
    SetInput("");
}

void AgeGatePopup::KeyPress(int number) {
    if (toClear) {
        CancelCall(kClearCall);
        Clear();
    }
    std::string typed = input();
    const std::size_t n = WithoutSpaces(typed).size();
    if (n == 0)
        typed += std::to_string(number);
    else if (n < rightAnswer.size())
        typed += "  " + std::to_string(number);
    SetInput(typed);
    SetInputColor(defaultColor);
    if (WithoutSpaces(input()).size() >= rightAnswer.size()) OnSubmit();
}

void AgeGatePopup::OnSubmit() {
    engine::Handle<AgeGatePopup> self(this);
    if (WithoutSpaces(input()) == rightAnswer) {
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
    SetInput("");
}

void AgeGatePopup::Finish() {
    Close(false);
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
    const float f = std::clamp((clock().time() - timeChangedColor) * 2, 0.0f, 1.0f);
    t->SetColor(engine::Lerp(lerpColor, defaultColor, f));
}

void AgeGatePopup::OnRemoved() {
    ClearListeners();
    BasicPopup::OnRemoved();
}

std::string AgeGatePopup::input() const {
    const engine::UIText* t = inputText.get();
    return t ? t->text() : std::string();
}

void AgeGatePopup::SetInput(std::string text) {
    if (auto* t = inputText.get()) t->SetText(std::move(text));
}

void AgeGatePopup::SetInputColor(engine::Color c) {
    if (auto* t = inputText.get()) t->SetColor(c);
}
