#pragma once
// The screen drawn into a framebuffer of its own that keeps its pixels from frame to frame, so
// a frame may redraw only what changed; presenting copies it whole to the window's back buffer
// with one opaque quad. Works on GLES2 and WebGL 1 (an RGBA colour texture, an 8-bit stencil
// where the driver takes one, no depth).
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_shaders.h"

namespace engine {

enum class ScreenBufferState {
    Kept,        // bound, holding the last frame's pixels
    New,         // bound, made just now (first frame, a new size): its pixels are undefined
    Unavailable  // the driver refused it; draw to the window directly
};

class GlScreenBuffer {
  public:
    // Binds the buffer for a frame of this size, making it first when needed.
    ScreenBufferState Bind(int width, int height);
    // Copies the buffer to the window's framebuffer with `copy` (a program that samples
    // u_mainTex at a_uv0 and places a_position as is).
    void Present(GlShaderProgram& copy);
    // Its pixels are lost: the next Bind makes it again.
    void Drop();
    // It has a stencil buffer, so a frame may mask its redraw to damaged cells in one pass.
    bool hasStencil() const { return bool(stencil_); }

  private:
    void AttachStencil(int width, int height);

    GlTexture color_;
    GlRenderbuffer stencil_;
    GlFramebuffer framebuffer_;
    GlBuffer quad_;
    int width_ = 0, height_ = 0;
    bool refused_ = false;  // at this size
};

// The copy's shaders: the texel under each pixel, unchanged.
extern const char* const kScreenCopyVertexShader;
extern const char* const kScreenCopyFragmentShader;
// Damaged cells filled with u_color, a_position already in clip space.
extern const char* const kDamageMarkVertexShader;
extern const char* const kDamageMarkFragmentShader;

}  // namespace engine
