#include "engine/platform/app_host.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_script.h"
#include "engine/platform/content_location.h"
#include "engine/platform/frame_services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy") return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

fs::path DataDir(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (char* p = SDL_GetPrefPath("playpacks", "playpacks")) {
        fs::path dir(p);
        SDL_free(p);
        return dir;
    }
    return fs::path(".playpacks");
}

fs::path ProgramDir() {
    if (char* p = SDL_GetBasePath()) {
        fs::path dir(p);
        SDL_free(p);
        return dir;
    }
    return fs::current_path();
}

// The folder named by --content, or the first of the app's places that exists.
std::optional<fs::path> ResolveContentDir(const Options& o, const AppConfig& config) {
    if (!o.contentDir.empty()) {
        if (fs::is_directory(o.contentDir)) return fs::path(o.contentDir);
        LogError("Content folder not found: " + o.contentDir);
        return std::nullopt;
    }
    const auto candidates = ContentCandidates(ProgramDir(), config.contentDirs);
    if (auto found = FindContentDir(candidates)) return found;
    std::string tried;
    for (const auto& c : candidates) tried += (tried.empty() ? "" : ", ") + c.string();
    LogError("Content folder not found (looked in " + (tried.empty() ? "no place" : tried) +
             "); give one with --content DIR");
    return std::nullopt;
}

fs::path ScreenshotPath(const Options& o, long frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    return fs::path(o.screenshotDir) / name;
}

}  // namespace

int RunApp(int argc, const char* const* argv, const AppConfig& config) {
    ParseOutcome parsed = ParseOptions(argc, argv, config.options);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\nTry --help.\n", config.title.c_str(), parsed.error.c_str());
        return 2;
    }
    Options options = *parsed.options;
    if (options.help) {
        std::fputs(HelpText(config.title, config.options).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", config.title.c_str(), config.version.c_str());
        return 0;
    }
    std::string bad = config.validate ? config.validate(options) : "";
    // A script that cannot be read or parsed is a bad value too, found before any window opens.
    if (bad.empty() && !options.inputFile.empty()) {
        if (auto script = LoadInputScript(options.inputFile); !script) bad = script.error();
    }
    if (!bad.empty()) {
        std::fprintf(stderr, "%s: %s\nTry --help.\n", config.title.c_str(), bad.c_str());
        return 2;
    }
    if (!options.headless && !DisplayAvailable()) {
        LogInfo("No display found: running headless.");
        options.headless = true;
    }
    if (options.headless) {
        // Mesa's software rasteriser through EGL: the same GL as a device, without a window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    const auto content = ResolveContentDir(options, config);
    if (!content) return 1;
    options.contentDir = content->string();
    LogInfo("Content folder: " + options.contentDir);
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.screenshotDir, ec);
    }

    // Services outlive the runtime, so destruction hooks of the last scenes can still use them.
    std::unique_ptr<FrameServices> services;
    const unsigned long long seed = StartSeed(options);
    if (!options.seedGiven && !options.headless)
        LogInfo("Random seed " + std::to_string(seed) + " (--seed repeats it)");
    Runtime runtime(seed);
    services = FrameServices::Create(runtime, options, DataDir(options), config.title);
    if (!services) return 1;
    if (config.start && !config.start(runtime, options)) return 1;

    const double fixedFrame = 1.0 / 60.0;
    long frame = 0;
    int status = 0;
    std::uint64_t last = SDL_GetPerformanceCounter();
    while (!runtime.quitRequested()) {
        services->PumpEvents(frame);
        if (runtime.quitRequested()) break;
        double dt = fixedFrame;
        if (!options.headless) {
            const std::uint64_t now = SDL_GetPerformanceCounter();
            dt = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            // A stall (a dragged window, a breakpoint) must not fast-forward the game.
            if (dt > 0.1) dt = 0.1;
        }
        runtime.RunFrame(dt);
        ++frame;
        if (config.afterFrame) status = config.afterFrame(runtime);
        const bool last_frame = status != 0 || runtime.quitRequested() ||
                                (options.frames > 0 && frame >= options.frames);
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0)
            services->SaveScreenshot(ScreenshotPath(options, frame));
        if (last_frame && !options.screenshot.empty()) services->SaveScreenshot(options.screenshot);
        services->EndFrame(dt);
        if (last_frame) break;
    }
    return status;
}

}  // namespace engine
