#pragma once
// Start-up work done one slice a frame while the splash shows, so its spinner keeps turning.
// A slice returns what must stay loaded until the main scene has taken it over (or null).
#include <functional>
#include <memory>
#include <string>

// What a slice loads, so the start-up's log can say which kind takes longest.
enum class SliceKind { Sound, Music, Picture, Scene, Upload };

const char* SliceKindName(SliceKind kind);

struct StartupSlice {
    SliceKind kind = SliceKind::Scene;
    std::string name;  // the sound, picture or part of the scene
    std::function<std::shared_ptr<const void>()> run;
};
