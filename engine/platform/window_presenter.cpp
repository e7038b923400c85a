/*
 * Finds out how the current GL context reaches the screen and presents frames accordingly. Start
 * compares SDL's context with the one GLX or EGL reports as current, gathers what that surface can
 * do and lets ChoosePresentPath pick a path. Present then follows that path for each frame, using
 * the function, display and drawable that Start stored. Under Emscripten no probing takes place
 * and the default capabilities decide.
 */
#include "engine/platform/window_presenter.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#include <dlfcn.h>

#include <cstring>
#endif

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__

// A library SDL already loaded for the context, or null; never loads one.
class LoadedLibrary {
  public:
    // Even with RTLD_NOLOAD a successful dlopen adds a reference, which the destructor gives back.
    // Functions found here stay valid afterwards only while another reference keeps the library
    // loaded.
    explicit LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {}
    ~LoadedLibrary() {
        if (handle_) dlclose(handle_);
    }
    // A copy would close the same handle twice.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    template <typename F>
    F Find(const char* symbol) const {
        return handle_ ? reinterpret_cast<F>(dlsym(handle_, symbol)) : nullptr;
    }

  private:
    void* handle_;
};

// Matches whole space-separated words, so a longer extension name that merely starts with the word
// does not count. The word must not be empty, because the search advances by its length.
bool HasWord(const char* list, const char* word) {
    if (!list) return false;
    const std::size_t n = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)); p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// The signatures are spelled with plain types, void* for pointers and unsigned long for X ids, so
// no X11 or GLX header is needed.
struct GlxFunctions {
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    using GetProcAddress = void (*(*)(const unsigned char*))();
    static constexpr int kScreen = 0x800C;  // GLX_SCREEN

    explicit GlxFunctions(const LoadedLibrary& gl)
        : getContext(gl.Find<GetContext>("glXGetCurrentContext")),
          getDisplay(gl.Find<GetDisplay>("glXGetCurrentDisplay")),
          getDrawable(gl.Find<GetDrawable>("glXGetCurrentDrawable")),
          queryContext(gl.Find<QueryContext>("glXQueryContext")),
          queryExtensions(gl.Find<QueryExtensions>("glXQueryExtensionsString")),
          getProcAddress(gl.Find<GetProcAddress>("glXGetProcAddressARB")) {}
    // Start tests this once and then calls the pointers without checking each one.
    bool complete() const {
        return getContext && getDisplay && getDrawable && queryContext && queryExtensions &&
               getProcAddress;
    }

    GetContext getContext;
    GetDisplay getDisplay;
    GetDrawable getDrawable;
    QueryContext queryContext;
    QueryExtensions queryExtensions;
    GetProcAddress getProcAddress;
};

// The context's surface through EGL: a pbuffer when its config makes no windows, else a window
// whose swap is asked to keep the back buffer where the config allows it.
SurfaceCapabilities ProbeEgl(const LoadedLibrary& egl, void* context) {
    SurfaceCapabilities caps;
    auto getContext = egl.Find<EGLContext (*)()>("eglGetCurrentContext");
    auto getDisplay = egl.Find<EGLDisplay (*)()>("eglGetCurrentDisplay");
    auto getSurface = egl.Find<EGLSurface (*)(EGLint)>("eglGetCurrentSurface");
    auto query =
        egl.Find<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*)>("eglQuerySurface");
    auto choose = egl.Find<EGLBoolean (*)(EGLDisplay, const EGLint*, EGLConfig*, EGLint, EGLint*)>(
        "eglChooseConfig");
    auto configAttrib =
        egl.Find<EGLBoolean (*)(EGLDisplay, EGLConfig, EGLint, EGLint*)>("eglGetConfigAttrib");
    auto surfaceAttrib =
        egl.Find<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>("eglSurfaceAttrib");
    // The context comparison stands last so that getContext is called only once it is known to be
    // non-null. A mismatch means EGL did not make this context, and the default capabilities go
    // back.
    if (!getContext || !getDisplay || !getSurface || !query || !choose || !configAttrib ||
        !surfaceAttrib || getContext() != context)
        return caps;
    const EGLDisplay display = getDisplay();
    const EGLSurface surface = getSurface(EGL_DRAW);
    EGLint id = 0, count = 0, types = 0;
    EGLConfig config = nullptr;
    if (!query(display, surface, EGL_CONFIG_ID, &id)) return caps;
    // A surface reports only the id of its config, not a handle. Choosing by EGL_CONFIG_ID finds
    // that one config, whose surface types can then be read.
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    if (!choose(display, wanted, &config, 1, &count) || count < 1 ||
        !configAttrib(display, config, EGL_SURFACE_TYPE, &types))
        return caps;
    // A config that supports both windows and pbuffers counts as a window here.
    if (!(types & EGL_WINDOW_BIT) && (types & EGL_PBUFFER_BIT)) {
        caps.kind = SurfaceKind::EglPbuffer;
        return caps;
    }
    caps.kind = SurfaceKind::EglWindow;
    EGLint behaviour = 0;
    // The order matters: preserving may be requested only if the config has the bit, and the
    // behaviour is read back so that the capability rests on what the surface reports, not on the
    // request alone.
    caps.preservedSwap = (types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) &&
                         surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
                         query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
                         behaviour == EGL_BUFFER_PRESERVED;
    return caps;
}

#endif

}  // namespace

// The context must already be current, since both the GLX and the EGL queries ask about the
// calling thread's current context.
WindowPresenter WindowPresenter::Start() {
    WindowPresenter presenter;
    SurfaceCapabilities caps;
#ifndef __EMSCRIPTEN__
    void* context = SDL_GL_GetCurrentContext();
    // SDL loads libGL for GLX and libEGL for EGL; the current context tells which it used.
    const LoadedLibrary gl("libGL.so.1"), egl("libEGL.so.1");
    const GlxFunctions glx(gl);
    // Both libraries may be loaded at once, so finding the functions proves nothing; only a
    // matching context shows that GLX is in use.
    if (context && glx.complete() && glx.getContext() == context) {
        caps.kind = SurfaceKind::GlxWindow;
        void* display = glx.getDisplay();
        int screen = 0;
        glx.queryContext(display, context, GlxFunctions::kScreen, &screen);
        caps.copySubBuffer =
            HasWord(glx.queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer");
        // glXGetProcAddressARB may return a non-null pointer for a function that is not supported,
        // so the extension list is consulted first.
        if (caps.copySubBuffer) {
            presenter.copySubBuffer_ = reinterpret_cast<CopySubBuffer>(
                glx.getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
            presenter.display_ = display;
            presenter.drawable_ = glx.getDrawable();
            // The capability is withdrawn if the function or the drawable is missing, so it is
            // reported only when Present would have both.
            caps.copySubBuffer = presenter.copySubBuffer_ && presenter.drawable_;
        }
    } else if (context) {
        caps = ProbeEgl(egl, context);
    }
#endif
    presenter.path_ = ChoosePresentPath(caps);
    LogInfo(std::string(DescribePresentPath(presenter.path_)));
    return presenter;
}

void WindowPresenter::Present(SDL_Window* window, const Damage& damage, int width,
                              int height) const {
    switch (path_) {
        // Sizes are differences of the edges: x0 = 10 and x1 = 30 copy 20 columns.
        case PresentPath::CopyDamage:
            // The back buffer is never swapped, so it keeps every pixel for the next frame.
            for (const PixelRect& r : RectsToPresent(damage, width, height))
                copySubBuffer_(display_, drawable_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            return;
        case PresentPath::KeptSurface:
            return;  // a pbuffer is its own picture; a swap of it does nothing
        case PresentPath::PreservedSwap:
        // A swap shows the whole back buffer, so damage is not consulted here.
        case PresentPath::KeptFramebuffer:
            SDL_GL_SwapWindow(window);
            return;
    }
}

}  // namespace engine
