#pragma once
// The app's scenes: the splash, which builds the main scene under itself and hands over to it.
#include <filesystem>
#include <optional>

#include "engine/platform/options.h"

namespace engine {
class Runtime;
}

constexpr int kSplashSceneIndex = 0;
constexpr int kMainSceneIndex = 1;

// A command-line task instead of the app (--export-paintings); none runs the app.
std::optional<int> RunAppCommand(const engine::Options& options,
                                 const std::filesystem::path& dataDir);
// Reads the preferences, groups the atlases and registers the splash and main scenes; none is
// open yet.
void RegisterAppScenes(engine::Runtime& runtime, const engine::Options& options);
// Opens the splash.
bool OpenSplash(engine::Runtime& runtime);
