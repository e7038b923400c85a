// A windowed loop with nothing to render sleeps instead of running frames: what is due (a
// delayed call, a routine's wait) still comes on time, and an event (a touch, or the audio
// thread's word that a sound ended) wakes it at once.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/platform/frame_services.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Host : Behaviour {
    std::function<void()> onFrame;
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

Routine After(WaitKind kind, float seconds, std::function<void()> then) {
    if (kind == WaitKind::Seconds) co_await WaitForSeconds{seconds};
    if (kind == WaitKind::RealSeconds) co_await WaitForRealSeconds{seconds};
    then();
}

class DormantLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options o;
        o.headless = false;  // a window: the loop paces itself and sleeps when idle
        o.width = 320;
        o.height = 240;
        o.contentDir = PLAYPACKS_CONTENT_DIR;
        data = std::filesystem::temp_directory_path() / ("pp-dormant-" + std::to_string(getpid()));
        services = FrameServices::Create(runtime, o, data, "test");
        if (!services) GTEST_SKIP() << "no offscreen OpenGL ES context on this machine";
        host = &runtime.scenes().activeScene().CreateRoot("host").AddBehaviour<Host>();
        start = SteadyClock::now();
        // The first frame draws; the loop runs at the display's rate until half a second without
        // drawing makes it dormant, 0.5 s on (each test sets what is due before then).
        RunUntil([this] { return Seconds() > 0.2; });
    }
    void TearDown() override {
        services.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    double Seconds() const {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    }
    // Frames as the desktop loop runs them until `done` after a frame, or 10 s; the frames
    // that began once the loop was dormant.
    int RunUntil(const std::function<bool()>& done) {
        const double limit = Seconds() + 10;
        int dormantFrames = 0;
        while (Seconds() < limit) {
            dormantFrames += Seconds() > kDormantFrom ? 1 : 0;
            services->PumpEvents(frame);
            runtime.RunFrame(services->frameStep());
            services->EndFrame(services->frameStep());
            ++frame;
            if (done()) break;
            services->WaitForNextFrame();
        }
        return dormantFrames;
    }
    static constexpr double kDormantFrom = 0.6;
    // Keeps the test from hanging should a wake never come: the loop is due here anyway.
    void Backstop() {
        host->CallAfter("backstop", 6, [] {});
    }

    Runtime runtime;
    std::filesystem::path data;
    std::unique_ptr<FrameServices> services;
    Host* host = nullptr;
    SteadyClock::time_point start;
    long frame = 0;
};

TEST_F(DormantLoopTest, CallsAndRoutinesComeOnTimeWithoutFramesBetween) {
    struct Due {
        const char* what;
        double after;         // seconds after they were set
        double firedAt = -1;  // seconds after they were set
    };
    std::vector<Due> dues{{"delayed call", 1.2}, {"game seconds", 1.8}, {"real seconds", 2.4}};
    const double setAt = Seconds();
    auto fired = [&](Due& d) { return [&d, this, setAt] { d.firedAt = Seconds() - setAt; }; };
    host->CallAfter("due", float(dues[0].after), fired(dues[0]));
    host->StartRoutine(After(WaitKind::Seconds, float(dues[1].after), fired(dues[1])));
    host->StartRoutine(After(WaitKind::RealSeconds, float(dues[2].after), fired(dues[2])));
    const int frames = RunUntil([&] { return dues[2].firedAt >= 0; });
    for (const Due& d : dues) {
        SCOPED_TRACE(d.what);
        // Not early by more than the frame they were set in; late only by scheduling.
        EXPECT_GE(d.firedAt, d.after - 0.05);
        EXPECT_LE(d.firedAt, d.after + 0.5);
    }
    // A frame for each thing due and one after it, with room for a wake that comes a hair
    // early on a loaded machine; not a poll every 100 ms (20 frames over those 2 s).
    EXPECT_LE(frames, 9);
}

TEST_F(DormantLoopTest, WhatAWokenFrameSetsInMotionRunsOnTheFrameAfter) {
    Backstop();
    const double setAt = Seconds();
    bool flag = false;
    double actedAt = -1;
    // The call only raises a flag (nothing shows); the next frame acts on it.
    host->onFrame = [&] {
        if (flag && actedAt < 0) actedAt = Seconds() - setAt;
    };
    host->CallAfter("flag", 1.2f, [&] { flag = true; });
    RunUntil([&] { return actedAt >= 0; });
    EXPECT_GE(actedAt, 1.2 - 0.05);
    EXPECT_LE(actedAt, 1.2 + 0.5);  // not at the backstop, 6 s on
}

TEST_F(DormantLoopTest, ATouchWakesItAtOnceAndGameTimeKeepsUp) {
    Backstop();
    const double gameBefore = runtime.clock().preciseTime();
    const double realBefore = Seconds();
    std::atomic<double> touchedAt{-1};
    std::thread toucher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 100;
        touchedAt = Seconds();
        SDL_PushEvent(&e);
    });
    const Input& input = *runtime.app().Find<Input>();
    const int frames = RunUntil([&] { return input.anyActivity(); });
    const double wokeAt = Seconds();
    toucher.join();
    ASSERT_TRUE(input.anyActivity());
    EXPECT_LE(wokeAt - touchedAt, 0.3);  // the backstop is 6 s away
    EXPECT_LE(frames, 1);
    // The sleep counted as game time: a 6 s call set before it would still be 6 s of real time.
    EXPECT_NEAR(runtime.clock().preciseTime() - gameBefore, wokeAt - realBefore, 0.1);
}

TEST_F(DormantLoopTest, NothingDueInAFewSecondsRunsNoFrames) {
    // Due, but a minute away: neither the call nor the routines' waits may cost a frame now.
    host->CallAfter("later", 60, [] {});
    host->StartRoutine(After(WaitKind::Seconds, 60, [] {}));
    host->StartRoutine(After(WaitKind::RealSeconds, 60, [] {}));
    int hostFrames = 0;
    host->onFrame = [&] { hostFrames += Seconds() > kDormantFrom ? 1 : 0; };
    // Only this wakes the loop (as the audio thread's word does), 3 s on.
    static constexpr double kWakeAt = 3.0;
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kWakeAt));
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
    const int frames = RunUntil([&] { return Seconds() >= kWakeAt; });
    waker.join();
    EXPECT_GE(Seconds(), kWakeAt);
    // The frame the wake runs, and one as the loop turns dormant; 145 at the display's rate.
    EXPECT_LE(frames, 2);
    EXPECT_EQ(hostFrames, frames);
}

TEST_F(DormantLoopTest, ASoundEndingWakesIt) {
    AudioMixer* mixer = runtime.app().Find<AudioMixer>();
    ASSERT_NE(mixer, nullptr);
    Backstop();
    AudioSource sound = mixer->CreateSource();
    // A second of sound: it ends while the loop sleeps.
    sound.SetClip(
        std::make_shared<const AudioClip>("one second", std::vector<float>(2 * kMixRate, 0.1f)));
    sound.Play();
    const double playedAt = Seconds();
    const int frames = RunUntil([&] { return !sound.isPlaying(); });
    ASSERT_FALSE(sound.isPlaying());
    // The second and two device buffers; nothing else was due before the backstop.
    EXPECT_LE(Seconds() - playedAt, 1.5);
    EXPECT_LE(frames, 1);
}

}  // namespace
}  // namespace engine
