/*
 * Opens a shared library on its own thread and holds the handle until destruction. The constructor
 * starts the thread, Wait joins it, and the destructor joins before it closes the handle. The
 * browser build replaces all of this with stubs that load nothing.
 */
#include "engine/platform/gl_driver_warmup.h"

#ifdef __EMSCRIPTEN__

namespace engine {

GlDriverWarmup::GlDriverWarmup(std::filesystem::path) {}
GlDriverWarmup::~GlDriverWarmup() = default;
bool GlDriverWarmup::Wait() {
    return false;
}
std::filesystem::path GlDriverWarmup::DefaultGlDriver() {
    return {};
}

}  // namespace engine

#else

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMesaDriver = "swrast_dri.so";

fs::path GlesLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&glGetString), &info) == 0 || !info.dli_fname)
        return {};
    return fs::path(info.dli_fname).parent_path();
}

}  // namespace

// The thread starts in the body because handle_ is declared after worker_: its null initialiser
// must run before the worker can write to it.
GlDriverWarmup::GlDriverWarmup(fs::path library) {
    if (library.empty()) return;
    // The same flags as Mesa's own loader, so its later load finds this one as it is.
    worker_ =
        std::thread([this, library] { handle_ = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL); });
}

GlDriverWarmup::~GlDriverWarmup() {
    // Joining first makes handle_ readable here, and destroying a joinable std::thread would end
    // the program.
    Wait();
    if (handle_) dlclose(handle_);
}

bool GlDriverWarmup::Wait() {
    // After the first join, or when no thread was started, this is skipped, so Wait can be called
    // repeatedly.
    if (worker_.joinable()) worker_.join();
    return handle_ != nullptr;
}

fs::path GlDriverWarmup::DefaultGlDriver() {
    std::error_code ec;
    if (const char* paths = std::getenv("LIBGL_DRIVERS_PATH")) {
        const std::string list = paths;
        // With "a::b" the entries are "a", an empty one that is skipped, and "b".
        for (std::size_t begin = 0; begin <= list.size();) {
            std::size_t end = list.find(':', begin);
            if (end == std::string::npos) end = list.size();
            const fs::path candidate = fs::path(list.substr(begin, end - begin)) / kMesaDriver;
            if (end > begin && fs::is_regular_file(candidate, ec)) return candidate;
            begin = end + 1;
        }
        // A variable that is set but leads to no driver does not fall back to the library's
        // folder.
        return {};
    }
    const fs::path folder = GlesLibraryFolder();
    if (folder.empty()) return {};
    const fs::path candidate = folder / "dri" / kMesaDriver;
    return fs::is_regular_file(candidate, ec) ? candidate : fs::path();
}

}  // namespace engine

#endif
