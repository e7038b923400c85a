// The program told to stop while a painting has changes no save has kept: SIGTERM (what a
// session's end or `kill` sends), SIGINT (Ctrl-C) and SIGHUP (the terminal gone) each keep it
// before the program ends, and the next start finds it. Sent to the background, the app keeps
// it at once and plays on.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"
#include "engine/core/log.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/painting_store.h"
#include "paint_steps.h"
#include "run_helpers.h"

extern char** environ;

namespace {

// Runs the program until its output shows `cue`, sends it `sig`, and waits for it to end.
RunResult SignalAtCue(const std::vector<std::string>& args, const std::string& cue, int sig) {
    RunResult r;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return r;
    std::vector<std::string> all = {PLAYPACKS_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    close(fds[1]);
    const auto start = std::chrono::steady_clock::now();
    bool sent = false;
    char buffer[4096];
    while (true) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            r.output.append(buffer, std::size_t(n));
        }
        if (!sent && r.output.find(cue) != std::string::npos) {
            kill(pid, sig);
            sent = true;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(90)) {
            kill(pid, SIGKILL);
            r.output += "\n(killed: no end within 90 s)";
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(PaintQuit, ASignalToStopKeepsThePaintingForTheNextStart) {
    struct Case {
        const char* name;
        int sig;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const Case& c : cases) {
        TempDir data(std::string("pp-paint-quit-") + c.name);
        // The round's strokes and stamps are down and checked; its pause has not begun.
        const RunResult r =
            SignalAtCue({"--headless", "--demo", "paint_pause_loop", "--pack", "natal", "--width",
                         "683", "--height", "512", "--frames", "100000", "--data-dir", data.str()},
                        "demo: check the round", c.sig);
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("GamePaint: the painting is kept before the app may be stopped."),
                  std::string::npos)
            << c.name << "\n"
            << r.output;
        EXPECT_EQ(r.output.find("kept after a pause"), std::string::npos) << c.name;

        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        const paint::PaintingLoad saved =
            paint::PaintingStore(std::as_const(*store)).Load({"natal", 1});
        ASSERT_TRUE(saved.pixels) << c.name;
        ASSERT_TRUE(saved.stamps) << c.name;
        const auto stamps = StampArrayFromJson(*saved.stamps);
        ASSERT_TRUE(stamps) << c.name;
        // The first round fills in colour 0 and places its stamps.
        EXPECT_EQ(int(stamps->stamps.size()), SaveLoopStamps(0)) << c.name;
    }
}

TEST(PaintQuit, GoingToTheBackgroundKeepsThePaintingAtOnceAndTheAppPlaysOn) {
    TempDir data("pp-paint-background");
    AppRun app;
    app.dataDir = data.str();
    engine::LogCapture log;
    bool kept = false, stillPainting = false;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime& runtime) {
        QueueOpenNatalAndFillThePaper(d, 0.3f);
        d.Then("to the background", [](DemoPlayer&) {
            // What a phone's system sends before it may stop the app without another word.
            SDL_Event e{};
            e.type = SDL_APP_WILLENTERBACKGROUND;
            SDL_PushEvent(&e);
        });
        d.WaitSeconds(0.1f).Then("kept", [&](DemoPlayer&) {
            auto& store = AppPrefs::Of(runtime).Store();
            kept = store.HasKey("natal_game_paint_1") && !store.dirty();
            stillPainting = OnScreen("GamePaint");
        });
        d.Finish();
    }),
              0);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(stillPainting);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "GamePaint: the painting is kept before the app may be stopped."));
}

}  // namespace
