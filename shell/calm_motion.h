#pragma once
// Calm motion, as the grown-ups set it: stored as "calm" (1 on, 0 off) once they switch it; until
// then it follows the device's wish for reduced motion. The runtime holds what is in force, which
// --calm turns on for one run without storing it.
namespace engine {
class Runtime;
}

// How long a screen or popup change takes with calm motion: a short fade instead of a slide.
inline constexpr float kCalmFadeSeconds = 0.2f;

// The stored choice, or the device's wish when there is none.
bool CalmWanted(engine::Runtime& runtime);
// At start-up: puts the wanted calm (or, with `forThisRun`, calm whatever is stored) in force.
void StartCalm(engine::Runtime& runtime, bool forThisRun);
// The grown-ups' switch: stores the choice and puts it in force at once.
void SetCalmOn(engine::Runtime& runtime, bool on);
