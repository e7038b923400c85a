#pragma once
// The device's back key (reported as Escape), or a pad's or switch's back, as the screens and
// back buttons hear it: only a release (or the intent) in this frame, and only while the
// platform's UI input dispatcher is on, so a screen slide (which holds an input lock) swallows it.
namespace engine {
class Runtime;
}

bool BackKeyReleasedWithInputOn(engine::Runtime& runtime);
