// SDL output through the dummy driver: the callback pulls the mixer; a bad driver runs silent.
#include "engine/platform/sdl_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

class DriverScope {
  public:
    explicit DriverScope(const char* driver) { SDL_setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverScope() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(SdlAudioDevice, CallbackAdvancesPlayingSources) {
    DriverScope driver("dummy");
    AudioMixer mixer;
    AudioSource s = mixer.CreateSource();
    s.SetClip(std::make_shared<const AudioClip>("c", std::vector<float>(2 * kMixRate, 0.1f)));
    s.SetLoop(true);
    s.Play();
    auto device = SdlAudioDevice::Open(mixer);
    ASSERT_TRUE(device.has_value());
    EXPECT_GT(device->bufferFrames(), 0);
    // A buffer is also how late a tap's sound may start: at most 50 ms.
    EXPECT_LE(device->bufferFrames(), kMixRate / 20);
    // Waits for the audio thread, not a speed check: any progress at all passes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (s.time() == 0.0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(s.time(), 0.0);
}

TEST(SdlAudioDevice, UnavailableDriverLogsAndReturnsNone) {
    DriverScope driver("no_such_driver");
    LogCapture log;
    AudioMixer mixer;
    EXPECT_FALSE(SdlAudioDevice::Open(mixer).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio disabled"));
}

}  // namespace
}  // namespace engine
