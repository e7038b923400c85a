#pragma once
// What a button answers with: one of two click (or back) sounds, picked with the run's random
// numbers.
namespace engine {
class Runtime;
}

void PlayClickSound(engine::Runtime& runtime);
void PlayBackSound(engine::Runtime& runtime);
