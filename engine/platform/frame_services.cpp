#include "engine/platform/frame_services.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/startup_timeline.h"
#include "engine/input/device_language.h"
#include "engine/input/input.h"
#include "engine/input/input_dispatcher.h"
#include "engine/input/scripted_input_player.h"
#include "engine/platform/freetype_font.h"
#include "engine/platform/gl_driver_warmup.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/host_places.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/storage/desktop_motion.h"
#include "engine/ui/ui_frame.h"

#ifdef __EMSCRIPTEN__
// The browser's own "reduce motion" wish, from the system's accessibility settings.
EM_JS(int, PrefersReducedMotion, (), {
    return typeof matchMedia == "function" && matchMedia("(prefers-reduced-motion: reduce)").matches
               ? 1
               : 0;
});
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

PacingSettings PacingFor(const Options& options) {
    PacingSettings settings;
    // Headless frames follow a simulated clock that tests count on: no idle tiers.
    settings.idleTiers = !options.headless;
    return settings;
}

bool MayLosePixels(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return true;
        default:
            return false;
    }
}

// Whether the app is in front after `e`: a window hidden or minimised (a browser tab out of view
// arrives as hidden), or a phone's app sent to the background, is not; shown again, it is.
std::optional<bool> InFrontAfter(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) return false;
    if (e.type == SDL_APP_DIDENTERFOREGROUND) return true;
    if (e.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return false;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return true;
        default:
            return std::nullopt;
    }
}

// Sleeps until an event comes or the pacing clock reaches `wakeAt` (infinity: until an event).
void WaitForEventUntil(double wakeAt, double now) {
    if (std::isinf(wakeAt)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Whole milliseconds, rounded up: a wake a hair early would find nothing due yet.
    const double ms = std::ceil((wakeAt - now) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, int(std::min(ms, double(INT_MAX))));
}

}  // namespace

FrameServices::FrameServices(Runtime& runtime, const Options& options)
    : runtime_(runtime), options_(options), pacer_(PacingFor(options)) {}

FrameServices::~FrameServices() {
    // The audio thread must stop pulling before the mixer goes.
    audioDevice_.reset();
}

std::unique_ptr<FrameServices> FrameServices::Create(Runtime& runtime, const Options& options,
                                                     const fs::path& dataDir,
                                                     const std::string& title,
                                                     std::vector<std::string> firstFramePictures) {
    std::unique_ptr<FrameServices> s(new FrameServices(runtime, options));
    s->firstFramePictures_ = std::move(firstFramePictures);
    if (!s->Start(dataDir, title)) return nullptr;
    return s;
}

bool FrameServices::Start(const fs::path& dataDir, const std::string& title) {
    if (!LoadInputScript()) return false;
    // What needs no GL is made while a worker loads the GL driver, which the window's GL
    // context then finds loaded; the warm-up's own hold goes at the end of this function.
    GlDriverWarmup driver;
    StartContent(dataDir);
    GlWindowOptions wo;
    wo.title = title;
    wo.width = options_.width;
    wo.height = options_.height;
    wo.hidden = options_.headless;
    // The offscreen surface of a headless run keeps the size it was made with, so it is made
    // large enough for every size the script turns the window to.
    const PixelSize largest = LargestScriptSize();
    if (options_.headless) {
        wo.width = std::max(wo.width, largest.width);
        wo.height = std::max(wo.height, largest.height);
    }
    window_ = GlWindow::Create(wo);
    if (!window_) {
        LogError("Could not open a window with OpenGL ES 2.0; see the lines above.");
        return false;
    }
    if (wo.width != options_.width || wo.height != options_.height)
        window_->Resize(options_.width, options_.height);
    Mark("window and GL context");
    if (!options_.headless) pads_.emplace();
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
    if (!renderer) {
        LogError("Could not start the renderer.");
        return false;
    }
    renderer->DrawIntoWindow(DrawsIntoWindow(window_->presentPath()));
    // A quarter of a gigabyte of atlas at most: past that, glyphs are forgotten and redrawn.
    constexpr int kLargestAtlasSide = 8192;
    if (font_)
        font_->SetLargestAtlasSide(std::min(renderer->largestTextureSide(), kLargestAtlasSide));
    renderer_ = std::move(renderer);
    Mark("renderer");
    for (const std::string& path : firstFramePictures_)
        if (SpritePtr sprite = sprites_->Load(path))
            firstFrameSprites_.push_back(std::move(sprite));
    Mark("first frame's pictures");

    if (options_.headless) {
        sink_.emplace(mixer_);
    } else {
        audioDevice_ = SdlAudioDevice::Open(mixer_);
        if (!audioDevice_) LogWarning("No audio device: the app runs silent.");
    }
    Mark("audio device");

    input_ = std::make_unique<Input>();
    device_.language = DetectLanguage();
    device_.dpi = 160;
#ifdef __EMSCRIPTEN__
    // A CSS pixel is the browser's density-independent pixel.
    device_.dpi = 160 * WindowToPixels();
    device_.measuredDpi = 96 * WindowToPixels();
#else
    if (!options_.headless) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            device_.dpi = device_.measuredDpi = ddpi;
    }
#endif
    device_.reducedMotion = AsksReducedMotion();
    UpdateScreenSize();

    runtime_.app().Lend<Resources>(resources_.get());
    runtime_.app().Lend<SpriteLibrary>(sprites_.get());
    runtime_.app().Lend<AssetReleaser>(sprites_.get());
    runtime_.app().Lend<PreferencesStore>(prefs_.get());
    runtime_.app().Lend<DataFolder>(&dataFolder_);
    runtime_.app().Lend<Camera>(&camera_);
    runtime_.app().Lend<Renderer>(renderer_.get());
    if (font_) runtime_.app().Lend<Font>(font_.get());
    runtime_.app().Lend<AudioMixer>(&mixer_);
    // Headless, what was mixed can be kept and read back (tests of what a run sounds like).
    if (sink_) runtime_.app().Lend<NullAudioSink>(&*sink_);
    runtime_.app().Lend<Input>(input_.get());
    runtime_.app().Lend<Device>(&device_);
    // The dispatcher lives on a root that survives scene changes and, made first, runs first.
    SceneObject& events = runtime_.scenes().persistentScene().CreateRoot("InputDispatcher");
    events.AddBehaviour<InputDispatcher>();

    runtime_.onDraw.Add([this] { Draw(); });
    runtime_.onEndOfFrame.Add([this] {
        if (!prefs_) return;
        prefs_->CommitPending();
        // Counted, not judged by what was pending here: a painting's save commits at once.
        if (prefs_->commit_count() == persistedCommits_) return;
        persistedCommits_ = prefs_->commit_count();
        if (afterCommit_) afterCommit_();
    });
    Mark("services");
    StartClock();
    return true;
}

void FrameServices::StartContent(const fs::path& dataDir) {
    resources_ = std::make_unique<Resources>(options_.contentDir);
    sprites_ = std::make_unique<SpriteLibrary>(*resources_);
    sprites_->Prefetch(firstFramePictures_);
    font_ = OpenContentFonts(*resources_);
    if (!font_) LogError("The app's font could not be loaded; texts will not show.");
    Mark("font");

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    dataFolder_.path = dataDir;
    dataLock_ = LockDataFolder(dataDir);
    const fs::path store = dataDir / "preferences.db";
    if (dataLock_->state() == DataFolderLock::State::OtherCopy) {
        prefs_ = PreferencesStore::OpenBesideAnotherCopy(store, "is in use: " + dataLock_->why());
    } else {
        if (dataLock_->state() == DataFolderLock::State::NoLock)
            LogWarning("The data folder cannot be locked against a second copy of the app: " +
                       dataLock_->why());
        prefs_ = PreferencesStore::Open(store);
    }
    LogInfo("Preferences: " + (dataDir / "preferences.db").string());
    Mark("store");
}

void FrameServices::Mark(const char* step) {
    if (auto* timeline = runtime_.app().Find<StartupTimeline>()) timeline->Mark(step);
}

std::string FrameServices::DetectLanguage() const {
    if (!options_.lang.empty()) return FirstKnownDeviceLanguage({options_.lang});
    std::vector<std::string> preferred;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (SDL_Locale* l = locales; l->language; ++l)
            preferred.push_back(std::string(l->language) +
                                (l->country ? "_" + std::string(l->country) : ""));
        SDL_free(locales);
    }
    return FirstKnownDeviceLanguage(LocaleCandidates(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                     std::getenv("LC_MESSAGES"),
                                                     std::getenv("LANG"), preferred));
}

bool FrameServices::AsksReducedMotion() const {
    // Headless runs are the same on every machine, whatever its desktop says.
    if (options_.headless) return false;
#ifdef __EMSCRIPTEN__
    return PrefersReducedMotion() != 0;
#else
    return DesktopAsksReducedMotion(GtkSettingsFiles(
        std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), std::getenv("XDG_CONFIG_DIRS")));
#endif
}

float FrameServices::WindowToPixels() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    return w > 0 ? float(window_->drawableSize().width) / w : 1.0f;
}

void FrameServices::UpdateScreenSize() {
    const PixelSize size = window_->drawableSize();
    if (size.width == camera_.screenWidth() && size.height == camera_.screenHeight()) return;
    LogInfo("Screen size " + std::to_string(size.width) + "x" + std::to_string(size.height));
    camera_.SetScreenSize(size.width, size.height);
    input_->SetScreen(size.width, size.height, device_.dpi);
}

double FrameServices::PacingNow() const {
    if (options_.headless) return double(frameIndex_) / 60.0;
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void FrameServices::PumpEvents(long frameIndex) {
    frameIndex_ = frameIndex;
    rendered_ = false;
    input_->BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // SDL turns SIGINT and SIGTERM into a quit too; the session suspends as it ends.
        if (e.type == SDL_QUIT) runtime_.Quit();
        // A phone may stop the app without another word once it is in the background.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_TERMINATING) Suspend();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateScreenSize();
        if (const std::optional<bool> front = InFrontAfter(e)) runtime_.SetInFront(*front);
        // The window's pixels may be gone: draw the next frame whatever it shows, and whole
        // where frames draw into the window's own buffer.
        if (e.type == SDL_WINDOWEVENT && MayLosePixels(e.window.event)) {
            presented_.Forget();
            if (DrawsIntoWindow(window_->presentPath())) renderer_->ForgetScreen();
        }
        // A context given back after the background may have lost the kept screen too.
        if (e.type == SDL_APP_DIDENTERFOREGROUND || e.type == SDL_RENDER_DEVICE_RESET) {
            presented_.Forget();
            renderer_->ForgetScreen();
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            window_->ToggleFullscreen();
        if (!options_.headless)
            bridge_.Feed(e, *input_, camera_.screenWidth(), camera_.screenHeight(),
                         WindowToPixels());
        if (pads_) pads_->Feed(e, *input_);
    }
    if (hangup_.Received()) {
        LogInfo("The terminal hung up: quitting.");
        runtime_.Quit();
    }
    FeedScript(frameIndex);
    const double now = PacingNow();
    frameStep_ = options_.headless ? 1.0 / 60.0 : FrameStep(now - frameStart_, plannedGap_);
    frameStart_ = now;
    // This frame's step passed at the rate that held before the touch (a child coming back
    // after the rest sees no jump); full rate comes with the next frame.
    runtime_.SetAmbientRate(pacer_.AmbientRate(now));
    if (input_->anyActivity()) pacer_.NoteActivity(now);
}

void FrameServices::Suspend() {
    runtime_.onSuspend.Invoke();
    if (!prefs_) return;
    prefs_->Save();
    persistedCommits_ = prefs_->commit_count();
    if (afterCommit_) afterCommit_();
}

bool FrameServices::LoadInputScript() {
    if (options_.inputFile.empty()) return true;
    auto script = engine::LoadInputScript(options_.inputFile);
    if (!script) {
        LogError("Input script " + options_.inputFile + ": " + script.error());
        return false;
    }
    script_ = std::make_unique<ScriptedInputPlayer>(std::move(script).value());
    LogInfo("Playing input from " + options_.inputFile);
    return true;
}

PixelSize FrameServices::LargestScriptSize() const {
    PixelSize largest;
    if (!script_) return largest;
    for (const ScriptEvent& e : script_->script().events) {
        if (e.action != ScriptAction::Resize) continue;
        largest.width = std::max(largest.width, e.width);
        largest.height = std::max(largest.height, e.height);
    }
    return largest;
}

void FrameServices::FeedScript(long frameIndex) {
    if (!script_) return;
    script_->Feed(*input_, frameIndex, [this](int width, int height) {
        window_->Resize(width, height);
        UpdateScreenSize();
    });
}

void FrameServices::Draw() {
    CollectFrame(runtime_, drawList_);
    if (options_.headless && options_.noDraw) return;
    const int width = camera_.screenWidth(), height = camera_.screenHeight();
    if (pacer_.ShouldRender(presented_.Compare(drawList_, width, height), PacingNow())) Render();
}

void FrameServices::Render() {
    const int width = camera_.screenWidth(), height = camera_.screenHeight();
    renderer_->Draw(drawList_, width, height);
    presented_.Remember(drawList_, width, height);
    stats_.CountRendered(renderer_->drawCallsLastFrame());
    rendered_ = true;
}

bool FrameServices::SaveScreenshot(const fs::path& path) {
    // A skipped frame left the screen's buffer to the window system; draw the same again.
    if (!rendered_ && !(options_.headless && options_.noDraw)) Render();
    if (SaveScreenshotPng(renderer_->ReadScreen(), path)) return true;
    LogError("Could not write the screenshot " + path.string());
    return false;
}

void FrameServices::EndFrame(double dt) {
    if (rendered_) {
        window_->Present(renderer_->TakeUnpresentedDamage());
        if (options_.headless) renderer_->Finish();
        // On screen now; whatever shows them holds them from here on.
        firstFrameSprites_.clear();
    }
    stats_.CountFrame();
    if (sink_) sink_->Advance(dt);
}

void FrameServices::WaitForNextFrame() {
    if (options_.headless) return;
    const double now = PacingNow();
    const double period = 1.0 / window_->refreshRate();
    plannedGap_ = 0;
    if (pacer_.Dormant(now)) {
        // An input script plays by frames: it keeps them coming until it is done.
        const bool scripted = script_ && !script_->finished();
        const double dueIn =
            scripted ? 0 : std::min(runtime_.NextDueIn(), pacer_.NextChangeIn(frameStart_));
        // What a woken frame sets in motion often shows a frame later (a flag read on the next
        // frame): one more frame follows each long sleep, and each frame that ran a delayed
        // call or a timed wait (which may come a display frame after a wake, when the wake
        // was early or an event cut the sleep short), before the loop sleeps again.
        const bool followUp = followUp_ || runtime_.ranDueWork();
        const double wakeAt = DormantWakeAt(frameStart_, followUp ? 0 : dueIn, period);
        followUp_ = wakeAt > frameStart_ + period;
        plannedGap_ = wakeAt - frameStart_;
        WaitForEventUntil(wakeAt, now);
        nextFrameAt_ = PacingNow();
        return;
    }
    // A presented frame already waited for the display when vsync works.
    if (rendered_ && window_->vsync()) {
        nextFrameAt_ = now + period;
        return;
    }
    nextFrameAt_ = std::max(nextFrameAt_ + period, now);
    if (nextFrameAt_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

}  // namespace engine
