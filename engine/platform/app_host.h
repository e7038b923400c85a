#pragma once
// The program's frame loop: a window and the real clock, or headless with a simulated 60 fps
// clock, no audio device and scripted input. Sets up every engine service, lets the app
// register its scenes, and runs until quit or the frame limit.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/startup_timeline.h"
#include "engine/platform/options.h"

namespace engine {

class Runtime;
class FrameServices;

struct AppConfig {
    std::string title = "playpacks";
    std::string version;  // printed by --version
    // Where to look for content when --content is not given, in order; a relative entry is
    // taken from the program's own folder.
    std::vector<std::string> contentDirs;
    std::vector<OptionSpec> options;  // the app's own options
    // Sprites the first frame shows that have a texture of their own, decoded on workers
    // while the window opens.
    std::vector<std::string> firstFramePictures;
    // Checks the app's option values before anything starts; a message ends the program with
    // status 2, as a bad engine option does.
    std::function<std::string(const Options&)> validate;
    // A command-line task run instead of the app (an export, say) once the options are checked
    // and the content folder is known, with the data folder; no window or audio device opens.
    // The program ends with the status it returns; none runs the app.
    std::function<std::optional<int>(const Options&, const std::filesystem::path& dataDir)> command;
    // Called once every service is set: registers the scenes and loads the first one. A false
    // return ends the program with status 1 (the reason is logged).
    std::function<bool(Runtime&, const Options&)> start;
    // Called every frame after the runtime's frame; a non-zero value ends the program with
    // that status (for demos that fail).
    std::function<int(Runtime&)> afterFrame;
};

// One run of the app: its options, runtime and services, stepped a frame at a time. A desktop
// loop calls Step and WaitForNextFrame until Step says the run is over; a host whose frames are
// driven from outside (a browser's animation frames) calls Step alone. Each host settles where
// the run's content and saves are (engine/platform/host_places.h).
class AppSession {
  public:
    // Null when the program should end at once (help shown, bad options, a failed start);
    // exitStatus then holds its status.
    static std::unique_ptr<AppSession> Start(int argc, const char* const* argv,
                                             const AppConfig& config, int& exitStatus);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // One frame: events, update, draw, present, screenshots. False once the run is over (quit,
    // the frame limit, a failing afterFrame); `--stats` prints its line then.
    bool Step();
    void WaitForNextFrame();
    // A screenshot that could not be written fails a run that otherwise ended well.
    int status() const { return status_ != 0 ? status_ : (screenshotFailed_ ? 1 : 0); }
    Runtime& runtime() { return *runtime_; }
    FrameServices& services() { return *services_; }

  private:
    AppSession(Options options, const AppConfig& config, unsigned long long seed,
               StartupTimeline timeline);
    bool RunFrame();  // false when this frame was the last
    void MarkFirstFrame(const char* step);

    Options options_;
    // A copy: in the browser the session outlives main(), which held the original.
    AppConfig config_;
    // Services outlive the runtime, so destruction hooks of the last scenes can still use them.
    std::unique_ptr<FrameServices> services_;
    std::unique_ptr<Runtime> runtime_;
    StartupTimeline timeline_;
    long frame_ = 0;
    int status_ = 0;
    bool screenshotFailed_ = false;
    bool over_ = false;
};

// Returns the process exit status: 0, 1 for a failure at start-up or in a run, 2 for bad options.
int RunApp(int argc, const char* const* argv, const AppConfig& config);

}  // namespace engine
