#pragma once
// Command-line options of the program. The engine's own options are fixed here; the app adds
// its own (with their help text) before parsing.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct OptionSpec {
    std::string name;       // without the leading dashes
    std::string valueName;  // empty: a flag without a value
    std::string help;
    // Plain arguments after this option's value belong to it (files), kept in `arguments`.
    bool takesArguments = false;
};

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool noDraw = false;  // headless: frames are collected but not drawn
    long frames = -1;     // headless: stop after this many frames; -1 = run until quit
    unsigned long long seed = 0;
    bool seedGiven = false;
    std::string contentDir;
    std::string lang;
    std::string dataDir;
    std::string screenshot;
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string inputFile;
    bool stats = false;     // print one line of frame and resource figures at exit
    bool timeline = false;  // log the start-up's steps up to the first frame on screen
    int width = 1366, height = 1024;
    // App options by name: flags map to "", others to their value.
    std::map<std::string, std::string> extra;
    // The plain arguments after an option that takes them, in order.
    std::vector<std::string> arguments;

    bool Has(const std::string& name) const { return extra.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = {}) const;
};

struct ParseOutcome {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

std::vector<OptionSpec> EngineOptionSpecs();
// argv[0] is skipped. Accepts "--name value" and "--name=value".
ParseOutcome ParseOptions(int argc, const char* const* argv,
                          const std::vector<OptionSpec>& appSpecs);
// The seed of the run's random numbers: the one given with --seed; 1 for headless runs, so they
// repeat exactly; otherwise one from the device's entropy, so a child never sees the same
// parental-gate problem on every start.
unsigned long long StartSeed(const Options& options);
std::string HelpText(const std::string& program, const std::vector<OptionSpec>& appSpecs);

}  // namespace engine
