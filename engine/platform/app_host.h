#pragma once
// The program's frame loop: a window and the real clock, or headless with a simulated 60 fps
// clock, no audio device and scripted input. Sets up every engine service, lets the app
// register its scenes, and runs until quit or the frame limit.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/options.h"

namespace engine {

class Runtime;

struct AppConfig {
    std::string title = "playpacks";
    std::string version;  // printed by --version
    // Where to look for content when --content is not given, in order; a relative entry is
    // taken from the program's own folder.
    std::vector<std::string> contentDirs;
    std::vector<OptionSpec> options;  // the app's own options
    // Checks the app's option values before anything starts; a message ends the program with
    // status 2, as a bad engine option does.
    std::function<std::string(const Options&)> validate;
    // Called once every service is set: registers the scenes and loads the first one. A false
    // return ends the program with status 1 (the reason is logged).
    std::function<bool(Runtime&, const Options&)> start;
    // Called every frame after the runtime's frame; a non-zero value ends the program with
    // that status (for demos that fail).
    std::function<int(Runtime&)> afterFrame;
};

// Returns the process exit status: 0, 1 for a failure at start-up or in a run, 2 for bad options.
int RunApp(int argc, const char* const* argv, const AppConfig& config);

}  // namespace engine
