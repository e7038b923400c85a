#pragma once
// The language a grown-up chose in the grown-ups' corner, kept in the store. It holds over the
// device's language and --lang until "as the device" is chosen again.
#include <string>

namespace engine {
class Runtime;
}

// Store key of the chosen language code; absent means "as the device".
inline constexpr const char* kChosenLanguageKey = "language";

// The saved code, "" for "as the device" (also when the saved code is not in the dictionary).
std::string ChosenLanguage(engine::Runtime& runtime);
// Saves the choice and switches at once, so every text on screen follows; "" returns to the
// device's language.
void ChooseLanguage(engine::Runtime& runtime, const std::string& code);
// At start-up, once the dictionary is loaded: switches to the saved choice, if any.
void ApplyChosenLanguage(engine::Runtime& runtime);
