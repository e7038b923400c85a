#pragma once
// Music and sounds on or off: read from the store, and when switched, saved at once and applied
// at once to the music player and the sound manager. Settings and the grown-ups' corner share
// them.
namespace engine {
class Runtime;
}

bool MusicOn(engine::Runtime& runtime);
bool SoundsOn(engine::Runtime& runtime);
void SetMusicOn(engine::Runtime& runtime, bool on);
void SetSoundsOn(engine::Runtime& runtime, bool on);
