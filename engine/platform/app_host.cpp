// The desktop's host: a window (or headless), the content folder found beside the program or
// where it was installed, and a blocking loop paced to the display.
#include "engine/platform/app_host.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/content_location.h"
#include "engine/platform/host_places.h"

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

}  // namespace

std::optional<fs::path> SettleHostPlaces(Options& options, const AppConfig& config) {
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
    if (!content) return std::nullopt;
    options.contentDir = content->string();
    return DataDir(options);
}

DataFolderLock LockDataFolder(const fs::path& dataDir) {
    return DataFolderLock::Take(dataDir);
}

int RunApp(int argc, const char* const* argv, const AppConfig& config) {
    int status = 0;
    std::unique_ptr<AppSession> session = AppSession::Start(argc, argv, config, status);
    if (!session) return status;
    while (session->Step()) session->WaitForNextFrame();
    return session->status();
}

}  // namespace engine
