// CPU cost of the GL backend drawing a screen of 300 textured quads (a few textures, as a real
// screen has) in an offscreen context.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/mesh.h"

namespace {

// BuildScreen fills a draw list once, and the timed loop submits that same list again and again,
// so building quads and textures is not measured. BM_DrawUiScreen first makes a hidden window and
// its context, then the renderer, and only then the screen. The loop never swaps buffers, so
// presenting is not in the time either.
struct Screen {
    engine::DrawList list;
    std::vector<engine::TexturePtr> textures;
};

Screen BuildScreen(int width, int height) {
    Screen s;
    for (int i = 0; i < 4; ++i) s.textures.push_back(engine::Texture::Create(64, 64));
    engine::Camera cam;
    cam.SetScreenSize(width, height);
    s.list.viewProjection = cam.viewProjection();
    for (int i = 0; i < 300; ++i) {
        // Twenty columns by fifteen rows: quad 0 starts at (-1000, -900) and quad 299 at (900,
        // 780). Quads are 90 wide and high in cells of 100 by 120, so none overlap.
        const float x = float(i % 20) * 100 - 1000, y = float(i / 20) * 120 - 900;
        const engine::Vec3 c[4] = {{x, y, 0}, {x, y + 90, 0}, {x + 90, y + 90, 0}, {x + 90, y, 0}};
        engine::UIMesh mesh;
        engine::AppendQuad(mesh, c, {255, 255, 255, 255}, {0, 0, 1, 1});
        // Runs of elements share a texture, as panels of icons do.
        s.list.Add(nullptr, s.textures[(i / 25) % 4], mesh.data(), mesh.size());
    }
    return s;
}

void BM_DrawUiScreen(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL reads these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const int w = 1280, h = 720;
    SDL_Window* window =
        SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window also gives a null context, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError("no GLES2 context");
    } else if (auto renderer = engine::GlRenderer::Create()) {
        Screen screen = BuildScreen(w, h);
        for (auto _ : state) renderer->Draw(screen.list, w, h);
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
        state.counters["quads"] = 300;
    } else {
        state.SkipWithError("GlRenderer::Create failed");
    }
    // The renderer's scope ended with the if chain above, so it is destroyed while its context
    // still exists. The context then goes before its window.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawUiScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
