/*
 * Turns the command line into an Options value, or into a single error text that ends the parsing.
 * ParseOptions looks each name up in the engine's table first and then in the app's; an engine
 * option goes through ApplyEngineOption into its own field, an app option into `extra` under its
 * name. HelpText prints the same tables, so what is accepted and what is described come from one
 * entry. StartSeed works on the finished Options.
 */
#include "engine/platform/options.h"

#include <charconv>
#include <chrono>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Accepts the text only when all of it is a number from min to max, and leaves `out` untouched
// otherwise. from_chars skips no spaces and takes no plus sign, so " 5", "+5" and an empty text
// fail.
template <class T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing characters: "12px" reads as 12 but stops at the p.
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

// The result points into `specs`, so that list must outlive it; null when no entry has the name.
const OptionSpec* FindSpec(const std::vector<OptionSpec>& specs, const std::string& name) {
    for (const auto& s : specs)
        if (s.name == name) return &s;
    return nullptr;
}

// Applies one engine option; returns an error text or empty.
std::string ApplyEngineOption(Options& o, const std::string& name, const std::string& value) {
    // Fits a field of any integer type: the limits are cast to that type and named in the error.
    // For --width 50 the field keeps its value and the text gives the range 64 to 8192.
    auto number = [&](auto& field, auto min, auto max) -> std::string {
        using T = std::remove_reference_t<decltype(field)>;
        return ParseNumber<T>(value, field, static_cast<T>(min), static_cast<T>(max))
                   ? ""
                   : "--" + name + " needs a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not \"" + value + "\"";
    };
    // Each name in EngineOptionSpecs needs a branch here; without one the parser would accept the
    // option and it would do nothing.
    if (name == "help")
        o.help = true;
    else if (name == "version")
        o.version = true;
    else if (name == "headless")
        o.headless = true;
    else if (name == "no-draw")
        o.noDraw = true;
    else if (name == "frames")
        return number(o.frames, 1L, 100000000L);
    else if (name == "seed") {
        // Noted apart from the number, because 0 is a seed that may be asked for.
        o.seedGiven = true;
        return number(o.seed, 0ULL, ~0ULL);
    } else if (name == "content")
        o.contentDir = value;
    else if (name == "lang")
        o.lang = value;
    else if (name == "data-dir")
        o.dataDir = value;
    else if (name == "screenshot")
        o.screenshot = value;
    else if (name == "screenshot-every")
        return number(o.screenshotEvery, 1L, 100000000L);
    else if (name == "screenshot-dir")
        o.screenshotDir = value;
    else if (name == "input")
        o.inputFile = value;
    else if (name == "stats")
        o.stats = true;
    else if (name == "timeline")
        o.timeline = true;
    else if (name == "width")
        return number(o.width, 64, 8192);
    else if (name == "height")
        return number(o.height, 64, 8192);
    return "";
}

}  // namespace

// A flag that was given yields its stored empty text, not the fallback.
std::string Options::Get(const std::string& name, const std::string& fallback) const {
    auto it = extra.find(name);
    return it == extra.end() ? fallback : it->second;
}

std::vector<OptionSpec> EngineOptionSpecs() {
    return {
        {"help", "", "show this help and exit"},
        {"version", "", "show the version and exit"},
        {"headless", "", "run without a window or audio device, on a simulated 60 fps clock"},
        {"frames", "N", "headless: stop after N frames"},
        {"no-draw", "",
         "headless: lay out every frame but draw none (quicker checks; no screenshots)"},
        {"seed", "N", "seed the random numbers"},
        {"content", "DIR", "load content from DIR instead of the installed folder"},
        {"lang", "CODE", "use this device language (e.g. de, pt_BR) instead of the system's"},
        {"data-dir", "DIR", "keep preferences and saves in DIR"},
        {"screenshot", "FILE", "write the last frame as PNG at exit"},
        {"screenshot-every", "N", "write every Nth frame as PNG (with --screenshot-dir)"},
        {"screenshot-dir", "DIR", "folder for --screenshot-every"},
        {"input", "FILE", "play scripted input from FILE"},
        {"stats", "", "at exit, print frames run and rendered, draw calls, CPU and memory"},
        {"timeline", "", "log how long each start-up step took, up to the first frame shown"},
        {"width", "PX", "window width in pixels"},
        {"height", "PX", "window height in pixels"},
    };
}

ParseOutcome ParseOptions(int argc, const char* const* argv,
                          const std::vector<OptionSpec>& appSpecs) {
    // Held for the whole loop, since optionSpec points into it.
    const auto engineSpecs = EngineOptionSpecs();
    Options o;
    bool takingArguments = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Only two leading dashes end a list of files, so "-x" is still collected as a plain
        // argument.
        if (takingArguments && arg.rfind("--", 0) != 0) {
            o.arguments.push_back(arg);
            continue;
        }
        // A bare "--" names no option and is refused too.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            return {std::nullopt, "unexpected argument \"" + arg + "\""};
        std::string name = arg.substr(2), value;
        bool inlineValue = false;
        // Splits at the first equals sign, so --content=a=b gives the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* optionSpec = FindSpec(engineSpecs, name);
        const bool isEngine = optionSpec != nullptr;
        // An app option with an engine option's name is never reached, as the engine's table is
        // asked first.
        if (!optionSpec) optionSpec = FindSpec(appSpecs, name);
        if (!optionSpec) return {std::nullopt, "unknown option --" + name};
        if (optionSpec->valueName.empty()) {
            // Even an empty inline value, as in --stats=, is refused for a flag.
            if (inlineValue) return {std::nullopt, "--" + name + " takes no value"};
        } else if (!inlineValue) {
            if (i + 1 >= argc)
                return {std::nullopt, "--" + name + " needs a value " + optionSpec->valueName};
            // The next argument is taken whatever it looks like, leading dashes included, and the
            // loop then steps past it.
            value = argv[++i];
        }
        // Catches both --lang= and an empty argument after --lang.
        if (!optionSpec->valueName.empty() && value.empty())
            return {std::nullopt, "--" + name + " needs a non-empty value"};
        // Set anew by each option, so plain arguments are refused again once an option that takes
        // none follows.
        takingArguments = optionSpec->takesArguments;
        if (isEngine) {
            if (auto err = ApplyEngineOption(o, name, value); !err.empty())
                return {std::nullopt, err};
        } else {
            // A repeated option keeps its last value.
            o.extra[name] = value;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (o.screenshotEvery > 0 && o.screenshotDir.empty())
        return {std::nullopt, "--screenshot-every needs --screenshot-dir"};
    return {o, ""};
}

unsigned long long StartSeed(const Options& options) {
    if (options.seedGiven) return options.seed;
    if (options.headless) return 1;
    // random_device may be a fixed sequence on some systems; the clock keeps starts apart then.
    std::random_device entropy;
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Two 32-bit draws fill the 64 bits, the first widened before its shift. The multiplication
    // carries small clock differences into the upper bits.
    const unsigned long long bits = (static_cast<unsigned long long>(entropy()) << 32) ^ entropy() ^
                                    (ticks * 0x9E3779B97F4A7C15ULL);
    // Setting the lowest bit keeps the seed from being 0; 6 becomes 7, for example.
    return bits | 1;
}

std::string HelpText(const std::string& program, const std::vector<OptionSpec>& appSpecs) {
    std::ostringstream out;
    out << "Usage: " << program << " [options]\n\nOptions:\n";
    auto list = EngineOptionSpecs();
    list.insert(list.end(), appSpecs.begin(), appSpecs.end());
    for (const auto& s : list) {
        std::string left = "--" + s.name + (s.valueName.empty() ? "" : " " + s.valueName) +
                           (s.takesArguments ? " FILE..." : "");
        // Help texts line up after 26 characters: "--seed N" has 8 and gets 18 spaces. A left side
        // of 26 or more gets one space.
        out << "  " << left << std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') << s.help
            << "\n";
    }
    return out.str();
}

}  // namespace engine
