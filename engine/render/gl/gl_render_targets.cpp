/*
 * Gives each render texture a color texture and framebuffer on first use, and afterwards finds
 * them again by id.
 */
#include "engine/render/gl/gl_render_targets.h"

#include "engine/core/log.h"

namespace engine {

bool GlRenderTargets::Bind(const RenderTexture& target) {
    auto it = targets_.find(target.id());
    if (it != targets_.end()) {
        glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer.get());
        return true;
    }
    Target t{MakeGlTexture(), MakeGlFramebuffer()};
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    // ES 2.0 can sample a texture without mipmaps, and with sides that are not powers of two, only
    // with a filter that needs no mipmaps and with edge clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.width(), target.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.get(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("Render target " + std::to_string(target.width()) + "x" +
                 std::to_string(target.height()) + " is not complete");
        // t was not stored, so both GL objects are deleted on return and the next Bind tries
        // again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    targets_.emplace(target.id(), std::move(t));
    return true;
}

}  // namespace engine
