#pragma once
// The program's command line: its options and the self-play and checking runs they start
// beside the app (--demo, --monkey, --check-layout).
#include <string>
#include <vector>

#include "engine/platform/options.h"

namespace engine {
class Runtime;
}

std::vector<engine::OptionSpec> AppOptionSpecs();
// The message for the first bad app option value (unknown demo, a number out of range or
// overflowing), or "".
std::string ValidateAppOptions(const engine::Options& options);
// Registers the splash and main scenes, opens the splash and starts what the options ask to
// play by itself.
bool StartApp(engine::Runtime& runtime, const engine::Options& options);
// Non-zero ends the run with that status.
int AfterAppFrame(engine::Runtime& runtime);
