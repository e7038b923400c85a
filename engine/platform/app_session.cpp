/*
 * Carries one run of the app from command line to exit status. Start works in stages that can each
 * end the program early: parsing, checks, folders, an optional command-line task, then the session
 * and its services. Step wraps RunFrame, which pumps events, advances the runtime, calls
 * afterFrame and takes screenshots before EndFrame. The frame count drives the frame limit, the
 * screenshot names and the first-frame marks.
 */
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_script.h"
#include "engine/platform/app_host.h"
#include "engine/platform/frame_services.h"
#include "engine/platform/host_places.h"
#include "engine/storage/data_folder_lock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Zero-padded to six digits so that names sort in frame order: frame 42 gives frame_000042.png.
fs::path ScreenshotPath(const Options& o, long frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    return fs::path(o.screenshotDir) / name;
}

}  // namespace

AppSession::AppSession(Options options, const AppConfig& config, unsigned long long seed,
                       StartupTimeline timeline)
    : options_(std::move(options)),
      config_(config),
      runtime_(std::make_unique<Runtime>(seed)),
      timeline_(std::move(timeline)) {
    // The runtime holds a bare pointer to this member, so the timeline must outlive it; the
    // destructor sees to that.
    runtime_->app().Lend<StartupTimeline>(&timeline_);
}

AppSession::~AppSession() {
    // Reset by hand because timeline_ is declared after runtime_ and would otherwise be destroyed
    // first, while the runtime still has it on loan.
    runtime_.reset();
    services_.reset();
}

std::unique_ptr<AppSession> AppSession::Start(int argc, const char* const* argv,
                                              const AppConfig& config, int& exitStatus) {
    exitStatus = 0;
    StartupTimeline timeline;
    ParseOutcome parsed = ParseOptions(argc, argv, config.options);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\nTry --help.\n", config.title.c_str(), parsed.error.c_str());
        exitStatus = 2;
        return nullptr;
    }
    Options options = *parsed.options;
    if (options.help) {
        std::fputs(HelpText(config.title, config.options).c_str(), stdout);
        return nullptr;
    }
    if (options.version) {
        std::printf("%s %s\n", config.title.c_str(), config.version.c_str());
        return nullptr;
    }
    std::string bad = config.validate ? config.validate(options) : "";
    // A script that cannot be read or parsed is a bad value too, found before any window opens.
    if (bad.empty() && !options.inputFile.empty()) {
        if (auto script = LoadInputScript(options.inputFile); !script) bad = script.error();
    }
    // A --data-dir that is not a folder would leave the saves nowhere.
    if (bad.empty() && !options.dataDir.empty()) {
        if (auto problem = DataFolderProblem(options.dataDir)) bad = "--data-dir: " + *problem;
    }
    if (!bad.empty()) {
        std::fprintf(stderr, "%s: %s\nTry --help.\n", config.title.c_str(), bad.c_str());
        exitStatus = 2;
        return nullptr;
    }
    timeline.Mark("options");
    // From here a bare return of nullptr means a failed start, so the status is 1 until the
    // session is complete; help and version returned earlier with 0.
    exitStatus = 1;
    const auto dataDir = SettleHostPlaces(options, config);
    if (!dataDir) return nullptr;
    timeline.Mark("content folder");
    if (config.command) {
        // Any returned status ends the program, 0 included; only an empty optional goes on to
        // start the app.
        if (const std::optional<int> status = config.command(options, *dataDir)) {
            exitStatus = *status;
            return nullptr;
        }
    }
    // Only a folder the user named is refused here; a default one does not end the run at this
    // point.
    if (!options.dataDir.empty()) {
        if (auto why = SavesImpossibleIn(*dataDir)) {
            std::fprintf(stderr, "%s: --data-dir: %s, so nothing could be saved.\nTry --help.\n",
                         config.title.c_str(), why->c_str());
            exitStatus = 2;
            return nullptr;
        }
    }
    LogInfo("Content folder: " + options.contentDir);
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.screenshotDir, ec);
    }
    // Must come before options is moved into the session; later code reads session->options_
    // instead.
    const unsigned long long seed = StartSeed(options);
    if (!options.seedGiven && !options.headless)
        LogInfo("Random seed " + std::to_string(seed) + " (--seed repeats it)");
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AppSession> session(
        new AppSession(std::move(options), config, seed, std::move(timeline)));
    session->services_ = FrameServices::Create(*session->runtime_, session->options_, *dataDir,
                                               config.title, config.firstFramePictures);
    if (!session->services_) return nullptr;
    if (config.start && !config.start(*session->runtime_, session->options_)) return nullptr;
    session->timeline_.Mark("app start");
    exitStatus = 0;
    session->services_->StartClock();
    return session;
}

bool AppSession::Step() {
    if (over_) return false;
    // over_ latches, so later calls return at the top and Suspend runs once from here.
    over_ = !RunFrame();
    // However the run ends (a quit, a signal, the last frame asked for), nothing is dropped.
    if (over_) services_->Suspend();
    if (over_ && options_.stats) {
        std::printf("%s\n", services_->stats().Line().c_str());
        std::fflush(stdout);
    }
    return !over_;
}

bool AppSession::RunFrame() {
    Runtime& runtime = *runtime_;
    if (runtime.quitRequested()) return false;
    services_->PumpEvents(frame_);
    // Checked again because the events just pumped may have asked to quit. Such a frame is not
    // counted and takes no final screenshot.
    if (runtime.quitRequested()) return false;
    MarkFirstFrame("first frame's events");
    const double dt = services_->frameStep();
    runtime.RunFrame(dt);
    MarkFirstFrame("first frame's update and draw");
    // Raised only after the runtime's frame: PumpEvents sees 0 for the first frame, while its
    // screenshot is numbered 1.
    ++frame_;
    if (config_.afterFrame) status_ = config_.afterFrame(runtime);
    // With a limit of 3 the third frame is the last; a limit of 0 means none.
    const bool lastFrame = status_ != 0 || runtime.quitRequested() ||
                           (options_.frames > 0 && frame_ >= options_.frames);
    // A screenshot asked for and not written fails the run, so no script takes an old file
    // for the new one.
    bool shot = true;
    // An interval of 10 saves frames 10, 20 and so on; the test for a positive value also keeps
    // the remainder from dividing by zero.
    if (options_.screenshotEvery > 0 && frame_ % options_.screenshotEvery == 0)
        shot = services_->SaveScreenshot(ScreenshotPath(options_, frame_));
    if (lastFrame && !options_.screenshot.empty())
        shot = services_->SaveScreenshot(options_.screenshot) && shot;
    if (!shot) screenshotFailed_ = true;
    services_->EndFrame(dt);
    if (frame_ == 1) {
        timeline_.Mark("first frame presented");
        if (options_.timeline)
            for (const std::string& line : timeline_.Lines()) LogInfo(line);
    }
    return !lastFrame;
}

void AppSession::MarkFirstFrame(const char* step) {
    if (frame_ == 0) timeline_.Mark(step);
}

void AppSession::WaitForNextFrame() {
    services_->WaitForNextFrame();
}

}  // namespace engine
