// The browser's host: the same app session as the desktop, driven by the page's animation
// frames instead of a blocking loop. The page (web/index.html) fetches the content into the
// virtual file system, mounts the saves from IndexedDB at /data and turns the address's query
// into the command line before main runs.
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <optional>

#include "engine/core/lasting_storage.h"
#include "engine/core/runtime.h"
#include "engine/platform/app_host.h"
#include "engine/platform/browser/browser_content.h"
#include "engine/platform/frame_services.h"
#include "engine/platform/host_places.h"

namespace engine {
namespace {

// The page's side of the host; each is a function the page defines on Module.playpacks.
EM_JS(int, TakeBackGesture, (), { return Module.playpacks.takeBackGesture() ? 1 : 0; });
EM_JS(void, PersistSaves, (), { Module.playpacks.persistSaves(); });
EM_JS(void, ReportExit, (int status), { Module.playpacks.exited(status); });
// The bodies are JavaScript, which clang-format would break.
// clang-format off
// A hidden page may be thrown away without another event, and a page being left gets no
// more frames: on either, the page calls back at once (fn(arg)) so the work is kept and
// written to IndexedDB before the tab can go.
// (fn is a void(void*) function: EM_JS takes no function pointer types.)
EM_JS(void, WatchPageHiding, (void* fn, void* arg), {
  function hidden() { dynCall('vi', fn, [arg]); }
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
});
// navigator.storage.persist() and what the browser answered, kept on Module.playpacks.lasting
// as a LastingStorage::State; persisted() tells at start-up whether it was granted before.
EM_JS(void, CheckLastingStorage, (), {
  const p = Module.playpacks;
  p.lasting = 0;
  if (navigator.storage && navigator.storage.persisted)
    navigator.storage.persisted().then(function(kept) { if (kept) p.lasting = 2; },
                                       function() {});
});
EM_JS(void, AskLastingStorage, (), {
  const p = Module.playpacks;
  function answer(kept) {
    p.lasting = kept ? 2 : 3;
    console.log('Storage: the browser ' + (kept ? 'keeps the saves until they are cleared by hand'
                                                : 'may clear the saves when it runs short of space'));
  }
  if (!navigator.storage || !navigator.storage.persist) return answer(false);
  p.lasting = 1;
  navigator.storage.persist().then(answer, function() { answer(false); });
});
EM_JS(int, LastingStorageState, (), { return Module.playpacks.lasting || 0; });
// clang-format on

class BrowserStorage : public LastingStorage {
  public:
    BrowserStorage() { CheckLastingStorage(); }
    void Ask() override {
        if (state() == State::NotAsked) AskLastingStorage();
    }
    State state() const override { return static_cast<State>(LastingStorageState()); }
};

// Whether another tab of the app held the page's lock on the saves when this one started.
EM_JS(int, SavesHeldByAnotherTab, (), { return Module.playpacks.savesHeldElsewhere() ? 1 : 0; });
// The main thread's time in one frame, for the page's frame figures (tools/web/measure.py).
EM_JS(void, ReportFrameTime, (double ms), { Module.playpacks.frameTime(ms); });

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class BrowserHost {
  public:
    explicit BrowserHost(std::unique_ptr<AppSession> session) : session_(std::move(session)) {
        session_->services().SetAfterCommit([] { PersistSaves(); });
        session_->runtime().app().Lend<ContentDelivery>(&delivery_);
        session_->runtime().app().Lend<LastingStorage>(&storage_);
        WatchPageHiding(reinterpret_cast<void*>(&BrowserHost::PageHidden), this);
    }

    // False once the run is over.
    bool Frame() {
        // The browser's back gesture is the phone's back key: pressed now, released next frame.
        if (backHeld_) PushKey(SDL_KEYUP, SDLK_AC_BACK);
        backHeld_ = TakeBackGesture() != 0;
        if (backHeld_) PushKey(SDL_KEYDOWN, SDLK_AC_BACK);

        const double start = emscripten_get_now();
        const bool running = session_->Step();
        ReportFrameTime(emscripten_get_now() - start);
        over_ = !running;
        return running;
    }
    int status() const { return session_->status(); }

  private:
    static void PageHidden(void* host) {
        auto* h = static_cast<BrowserHost*>(host);
        if (!h->over_) h->session_->services().Suspend();
    }

    BrowserContentDelivery delivery_;  // outlives the session that uses it
    BrowserStorage storage_;
    std::unique_ptr<AppSession> session_;
    bool backHeld_ = false;
    bool over_ = false;  // the session ended (and suspended as it did)
};

void OnAnimationFrame(void* host) {
    auto* h = static_cast<BrowserHost*>(host);
    if (h->Frame()) return;
    // A page does not end like a process: it keeps showing the last frame, so the host and its
    // GL context stay until the page goes. The saves were committed and persisted each frame.
    emscripten_cancel_main_loop();
    ReportExit(h->status());
}

}  // namespace

std::optional<std::filesystem::path> SettleHostPlaces(Options& options, const AppConfig&) {
    // A page always has its canvas; the page fetches the content into /content and mounts the
    // saves, kept in IndexedDB, at /data before main runs.
    options.headless = false;
    if (options.contentDir.empty()) options.contentDir = "/content";
    return std::filesystem::path("/data");
}

DataFolderLock LockDataFolder(const std::filesystem::path&) {
    // flock means nothing across a browser's tabs: the page holds a Web Lock for this tab.
    if (SavesHeldByAnotherTab())
        return DataFolderLock::Given(DataFolderLock::State::OtherCopy,
                                     "another tab of the app has the saves open");
    return DataFolderLock::Given(DataFolderLock::State::Ours, {});
}

int RunApp(int argc, const char* const* argv, const AppConfig& config) {
    int status = 0;
    std::unique_ptr<AppSession> session = AppSession::Start(argc, argv, config, status);
    if (!session) {
        ReportExit(status);
        return status;
    }
    // The browser calls back at every animation frame after main returns, so the host is handed
    // to the page's loop and lives as long as the page.
    auto host = std::make_unique<BrowserHost>(std::move(session));
    emscripten_set_main_loop_arg(OnAnimationFrame, host.release(), 0, 0);
    return 0;
}

}  // namespace engine
