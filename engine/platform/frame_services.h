#pragma once
// Everything the runtime's frames use, created together and set as runtime services: window
// and renderer, font, content, sprites, preferences, camera, audio, input and the device.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/core/device.h"
#include "engine/core/frame_pacing.h"
#include "engine/platform/frame_stats.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/hangup_watch.h"
#include "engine/platform/options.h"
#include "engine/platform/sdl_audio_device.h"
#include "engine/platform/sdl_game_pads.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/presented_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"

namespace engine {

class Runtime;
class FreeTypeFont;
class ScriptedInputPlayer;
class Input;

class FrameServices {
  public:
    // Null when something essential (window, GL) cannot start; the reason is logged.
    // `firstFramePictures` are decoded on workers while the window opens and held in the
    // sprite library until the first frame is on screen.
    static std::unique_ptr<FrameServices> Create(Runtime& runtime, const Options& options,
                                                 const std::filesystem::path& dataDir,
                                                 const std::string& title,
                                                 std::vector<std::string> firstFramePictures = {});
    ~FrameServices();

    // The first frame's step counts from now (the app's own start-up work is not game time).
    void StartClock() { frameStart_ = PacingNow(); }
    // Reads window and input events (or the input script) for the coming frame.
    void PumpEvents(long frameIndex);
    // False (logged) when the screenshot could not be written.
    bool SaveScreenshot(const std::filesystem::path& path);
    // Presents the frame when it was rendered (headless: and waits for it to finish), and,
    // headless, advances the audio by the frame's time.
    void EndFrame(double dt);
    // With a window: sleeps until the display's next frame, or, when nothing has been rendered
    // for a while, until the next event or the next thing due (a delayed call, a routine's
    // wait, a frame a behaviour asked for, the ambient effects' rest). Headless: returns.
    void WaitForNextFrame();
    // The game time the frame whose events were just read advances by: the real time since the
    // frame before (a stall counted short), 1/60 s headless.
    double frameStep() const { return frameStep_; }
    // Whether this frame was rendered; one that draws what is on screen is skipped.
    bool renderedThisFrame() const { return rendered_; }

    const FrameStats& stats() const { return stats_; }
    // What the last frame collected to draw.
    const DrawList& drawList() const { return drawList_; }

    // Tells the app it may be stopped soon (the runtime's onSuspend), then commits the store
    // and persists it: on quitting, and on going to the background.
    void Suspend();

    // Called after a frame in which the store committed something (the browser then persists
    // the store, which lives in memory until copied out), and after Suspend.
    void SetAfterCommit(std::function<void()> afterCommit) {
        afterCommit_ = std::move(afterCommit);
    }

    AudioMixer& mixer() { return mixer_; }
    NullAudioSink* headlessAudio() { return sink_ ? &*sink_ : nullptr; }

  private:
    FrameServices(Runtime& runtime, const Options& options);
    bool Start(const std::filesystem::path& dataDir, const std::string& title);
    // Content, font and store, and the first frame's pictures set decoding: needs no window.
    void StartContent(const std::filesystem::path& dataDir);
    void Mark(const char* step);  // on the start-up's timeline, when the session keeps one
    void Draw();
    void UpdateScreenSize();
    bool AsksReducedMotion() const;
    std::string DetectLanguage() const;
    float WindowToPixels() const;
    bool LoadInputScript();
    PixelSize LargestScriptSize() const;
    void FeedScript(long frameIndex);
    void Render();
    // Seconds on the pacing clock: the real one with a window, frames at 60 a second headless.
    double PacingNow() const;

    Runtime& runtime_;
    Options options_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FreeTypeFont> font_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SpriteLibrary> sprites_;
    // Held while the store is open: the store goes first.
    std::optional<DataFolderLock> dataLock_;
    std::unique_ptr<PreferencesStore> prefs_;
    DataFolder dataFolder_;
    std::vector<std::string> firstFramePictures_;
    std::vector<SpritePtr> firstFrameSprites_;
    Camera camera_;
    Device device_;
    AudioMixer mixer_;
    std::optional<NullAudioSink> sink_;
    std::optional<SdlAudioDevice> audioDevice_;
    std::unique_ptr<Input> input_;
    SdlInputBridge bridge_;
    // With a window only: a headless run plays the same whatever is plugged in.
    std::optional<SdlGamePads> pads_;
    std::unique_ptr<ScriptedInputPlayer> script_;
    DrawList drawList_;
    FrameStats stats_;
    FramePacer pacer_;
    PresentedFrame presented_;
    bool rendered_ = false;
    long frameIndex_ = 0;
    double nextFrameAt_ = 0;  // pacing clock
    double frameStart_ = 0;   // pacing clock, when the current frame read its events
    double frameStep_ = 1.0 / 60.0;
    double plannedGap_ = 0;  // how long after frameStart_ the last wait meant to end
    bool followUp_ = false;  // the last wait slept past a display frame
    std::function<void()> afterCommit_;
    std::uint64_t persistedCommits_ = 0;  // the store's commits when afterCommit_ last ran
    HangupWatch hangup_;
};

}  // namespace engine
