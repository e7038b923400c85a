#pragma once
// The app's scenes and its command-line options.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/options.h"

namespace engine {
class Runtime;
}

constexpr int kSplashSceneIndex = 0;
constexpr int kMainSceneIndex = 1;

std::vector<engine::OptionSpec> AppOptionSpecs();
// The message for the first bad app option value (unknown demo, a number out of range or
// overflowing), or "".
std::string ValidateAppOptions(const engine::Options& options);
// A command-line task instead of the app (--export-paintings); none runs the app.
std::optional<int> RunAppCommand(const engine::Options& options,
                                 const std::filesystem::path& dataDir);
// Registers the splash and main scenes and opens the splash.
bool StartApp(engine::Runtime& runtime, const engine::Options& options);
// Non-zero ends the run with that status.
int AfterAppFrame(engine::Runtime& runtime);
