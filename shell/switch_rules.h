#pragma once
// The pure rules of playing by switches: what the stored choice means and the times between
// the focus's own steps that the grown-ups can pick.
#include <array>
#include <optional>
#include <string>
#include <string_view>

// None: keys as a keyboard's. Two: one switch steps the focus (Tab or Space), the other chooses
// (Enter). One: the focus steps by itself and the switch chooses.
enum class SwitchMode { None, One, Two };

// Stored as the number of switches: 0, 1 or 2; anything else is none.
SwitchMode SwitchModeFromStored(int stored);
int StoredSwitchMode(SwitchMode mode);
// "one" or "two", as --switches takes them.
std::optional<SwitchMode> SwitchModeFromName(std::string_view name);

inline constexpr float kDefaultSwitchStep = 1.5f;
inline constexpr std::array<float, 5> kSwitchSteps{1.0f, 1.5f, 2.0f, 3.0f, 4.0f};

// A stored time between steps, one of kSwitchSteps; anything else (a damaged store) the default.
float SwitchStepFromStored(float stored);
// The next longer time, round to the shortest after the longest.
float NextSwitchStep(float current);
// A time between steps as the corner writes it: "2", or "1.5" with the language's decimal mark.
std::string SecondsText(float seconds, std::string_view decimalMark);
