#pragma once
// The renderer: consumes draw lists. Backend-neutral, so the app and the UI never see GL.
#include <cstdint>
#include <string>

#include "engine/render/damage_tracker.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/storage/image.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Clears the screen to the list's clear color and draws it into a viewport of that size.
    virtual void Draw(const DrawList& list, int viewportWidth, int viewportHeight) = 0;
    // Clears the target to the list's clear color and draws the list into it.
    virtual void DrawToTarget(const DrawList& list, RenderTexture& target) = 0;
    // The target's pixels, rows bottom-up; empty when it was never drawn.
    virtual Image ReadPixels(RenderTexture& target) = 0;
    // The last frame drawn to the screen, rows bottom-up (for screenshots).
    virtual Image ReadScreen() = 0;
    // Registers (or replaces) a GLSL ES 1.00 shader by name. Logs compile errors and returns
    // false; a failed registration keeps any earlier shader of that name.
    virtual bool RegisterShader(const std::string& name, const std::string& vertexSrc,
                                const std::string& fragmentSrc) = 0;
    virtual int drawCallsLastFrame() const = 0;
    // The share of the screen the last screen frame cleared and drew again (1: all of it).
    virtual double redrawnShareLastFrame() const { return 1; }
    // Frames drawn to the screen so far (a frame that shows what is already there is not).
    virtual long screenFramesDrawn() const = 0;
    // Waits until the GPU has done everything drawn so far (headless runs finish each frame, so
    // a software renderer never queues frames up and its memory stays the app's).
    virtual void Finish() {}
    // The screen's kept pixels may be gone (a lost or new context, a window drawn into that was
    // exposed): the next frame draws whole.
    virtual void ForgetScreen() {}
    // What the screen frames drawn since the last call changed, for a window that shows only
    // that; full unless the renderer draws into the window's own kept buffer.
    virtual Damage TakeUnpresentedDamage() { return Damage{}; }
    // Drops the GPU copy of a texture now (it is dropped anyway some frames after it dies).
    virtual void ReleaseTexture(std::uint64_t textureId) = 0;
    // Sends the texture to the GPU now, so the first frame that draws it has nothing to send.
    virtual void PrepareTexture(const TexturePtr& texture) { (void)texture; }
    // The largest texture side the GPU takes (what GL ES 2 devices all take, unless told).
    virtual int largestTextureSide() const { return 2048; }
};

}  // namespace engine
