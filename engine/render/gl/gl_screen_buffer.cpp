/*
 * A frame passes through here in two steps: Bind makes the buffer current, and Present later
 * copies its colour texture to framebuffer 0. Bind rebuilds the GL objects only when the frame
 * size changes or after Drop, and the stored size also marks the size a refusal belongs to. The
 * shader sources serve the copy and the flat filling of damaged cells.
 */
#include "engine/render/gl/gl_screen_buffer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {

const char* const kScreenCopyVertexShader = R"(
attribute vec3 a_position;
attribute vec4 a_uv0;
varying vec2 v_uv;
void main() {
    v_uv = a_uv0.xy;
    gl_Position = vec4(a_position, 1.0);
}
)";

// Texel centres need more than a phone's mediump on screens over 1024 pixels wide.
const char* const kScreenCopyFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_mainTex;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_mainTex, v_uv);
}
)";

const char* const kDamageMarkVertexShader = R"(
attribute vec3 a_position;
void main() {
    gl_Position = vec4(a_position, 1.0);
}
)";

const char* const kDamageMarkFragmentShader = R"(
precision mediump float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

ScreenBufferState GlScreenBuffer::Bind(int width, int height) {
    // A refusal is remembered with its size, so the driver is not asked again, nor the warning
    // repeated, on each frame. After 1280x720, a 720x1280 frame fails this test and gets a fresh
    // try.
    if (width == width_ && height == height_) {
        if (refused_) return ScreenBufferState::Unavailable;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        return ScreenBufferState::Kept;
    }
    // Also clears refused_, so a refusal at the old size does not carry over to the new one.
    Drop();
    width_ = width;
    height_ = height;
    color_ = MakeGlTexture();
    glBindTexture(GL_TEXTURE_2D, color_.get());
    // The default minifying filter expects mipmaps, and with only level 0 the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    framebuffer_ = MakeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
    // Needs the framebuffer bound and its colour attached, because the stencil is judged by the
    // completeness of the whole.
    AttachStencil(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogWarning("Screen buffer " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not complete; every frame is drawn whole");
        // The caller now draws to the window, so framebuffer 0 must be bound again. The size
        // fields stay set to keep the refusal tied to this size.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        color_.Reset();
        framebuffer_.Reset();
        refused_ = true;
        return ScreenBufferState::Unavailable;
    }
    return ScreenBufferState::New;
}

// Tries the stencil and takes it off again if the framebuffer is not complete with it, so that the
// check in Bind then judges the colour texture alone. hasStencil() reports the outcome.
void GlScreenBuffer::AttachStencil(int width, int height) {
    stencil_ = MakeGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // Without a stencil the damaged areas are drawn in one scissored pass each.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    stencil_.Reset();
}

void GlScreenBuffer::Present(GlShaderProgram& copy) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // A scissor left from the frame would cut the copy, and blending would mix it with the
    // window's old pixels. Blending is turned back on at the end; the scissor test stays off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Built once and kept across size changes, since clip space runs from -1 to 1 at any size.
    // Corner (-1, -1) takes texel corner (0, 0), so the image is not flipped.
    if (!quad_) {
        const Vec3 corners[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        UIMesh mesh;
        AppendQuad(mesh, corners, {255, 255, 255, 255}, {0, 0, 1, 1});
        quad_ = MakeGlBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, quad_.get());
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.size() * sizeof(UIVertex)), mesh.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, quad_.get());
    SetUiVertexLayout();
    glUseProgram(copy.id());
    glUniform1i(copy.mainTex(), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_.get());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnable(GL_BLEND);
}

void GlScreenBuffer::Drop() {
    framebuffer_.Reset();
    stencil_.Reset();
    color_.Reset();
    width_ = height_ = 0;
    refused_ = false;
}

}  // namespace engine
