#pragma once
// Loads the GL driver's library on a worker thread while the main thread does the rest of the
// start-up, so the window's GL context finds it loaded. Mesa's driver (with the LLVM it links)
// takes some 25 ms to load and relocate, which otherwise sits on the way to the first frame.
// Only a warm-up: when the driver is elsewhere or another one is used, nothing changes, and a
// library loaded for nothing is unloaded again when this goes.
#include <filesystem>
#include <thread>

namespace engine {

class GlDriverWarmup {
  public:
    // Starts loading `library` (the default: DefaultGlDriver()); an empty path does nothing.
    explicit GlDriverWarmup(std::filesystem::path library = DefaultGlDriver());
    // Waits for the load, then drops this hold on the library: the driver in use stays loaded.
    ~GlDriverWarmup();
    GlDriverWarmup(const GlDriverWarmup&) = delete;
    GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

    // Waits for the load; whether the library could be loaded.
    bool Wait();

    // Mesa's one driver library for every device (its software renderer's name), in the
    // folder given by LIBGL_DRIVERS_PATH or else in dri/ beside the GLES library the program
    // links; empty when it is not there.
    static std::filesystem::path DefaultGlDriver();

  private:
    std::thread worker_;
    // Written by the worker until it is joined; the browser build has no driver to load.
    [[maybe_unused]] void* handle_ = nullptr;
};

}  // namespace engine
