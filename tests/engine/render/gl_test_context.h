#pragma once
// A hidden offscreen window with a GLES2 context and a GlRenderer, one per test. Tests skip
// (with the reason printed) only when no GL context can be made at all. GlContext alone serves
// tests whose fixture is another one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/mesh.h"

namespace engine::test {

// A hidden offscreen window with a current GLES2 context, gone with the object. `error` says
// why there is none when `ok` is false.
class GlContext {
  public:
    GlContext(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no SDL video: ") + SDL_GetError();
            return;
        }
        videoUp_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        // As the app's window: a frame drawn into it masks its damaged cells in the stencil.
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow("render test", 0, 0, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            error = std::string("no GLES2 context: ") + SDL_GetError();
            return;
        }
        SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    }
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool ok() const { return context_ != nullptr; }
    std::string error;
    int drawableWidth = 0, drawableHeight = 0;

  private:
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

class GlTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        context_ = std::make_unique<GlContext>(kSize, kSize);
        if (!context_->ok()) GTEST_SKIP() << context_->error;
        renderer = GlRenderer::Create();
        ASSERT_TRUE(renderer) << "GlRenderer::Create failed with a current context";
        width = context_->drawableWidth;
        height = context_->drawableHeight;
        camera.SetScreenSize(width, height);
        camera.orthographicSize = height / 2.0f;
        camera.position = {width / 2.0f, height / 2.0f, -10};
        list.viewProjection = camera.viewProjection();  // world units are pixels
        list.clearColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        renderer.reset();  // GL objects go while the context is current
        context_.reset();
    }

    Image DrawAndRead() {
        renderer->Draw(list, width, height);
        return renderer->ReadScreen();
    }

    std::unique_ptr<GlRenderer> renderer;
    DrawList list;
    Camera camera;
    int width = 0, height = 0;

  private:
    std::unique_ptr<GlContext> context_;
};

// An axis-aligned quad from (x0, y0) to (x1, y1) in world units.
inline UIMesh Quad(float x0, float y0, float x1, float y1, Color32 color, Vec4 uv = {0, 0, 1, 1}) {
    const Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    UIMesh mesh;
    AppendQuad(mesh, corners, color, uv);
    return mesh;
}

inline void AddQuad(DrawList& list, float x0, float y0, float x1, float y1, Color32 color,
                    const TexturePtr& texture = nullptr, const MaterialPtr& material = nullptr,
                    std::optional<ClipRect> clip = std::nullopt, int layer = 0) {
    const UIMesh m = Quad(x0, y0, x1, y1, color);
    list.Add(material, texture, m.data(), m.size(), clip, layer);
}

inline Color32 PixelAt(const Image& image, int x, int y) {
    const Rgba p = GetPixel(image, x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Channels within ±2: what rasterisers may differ by after blending and conversion.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << "," << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
