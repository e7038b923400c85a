#pragma once
// The OpenGL ES 2.0 backend. Needs a current GLES2 context for its whole life (create and
// destroy it while the window's context is current).
//
// Blending is straight (non-premultiplied) alpha: color SRC_ALPHA, ONE_MINUS_SRC_ALPHA; the
// alpha channel ONE, ONE_MINUS_SRC_ALPHA so render targets keep a usable coverage alpha for
// snapshots. Vertex data of a frame is streamed into one dynamic buffer that grows and never
// shrinks. ReadScreen reads the back buffer, so call it before the window swaps.
#include <memory>
#include <set>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_render_targets.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/renderer.h"

namespace engine {

class GlRenderer : public Renderer {
  public:
    // Null (logged) when the default shader cannot be built, e.g. without a GLES2 context.
    static std::unique_ptr<GlRenderer> Create();

    void Draw(const DrawList& list, int viewportWidth, int viewportHeight) override;
    void DrawToTarget(const DrawList& list, RenderTexture& target) override;
    Image ReadPixels(RenderTexture& target) override;
    Image ReadScreen() override;
    bool RegisterShader(const std::string& name, const std::string& vertexSrc,
                        const std::string& fragmentSrc) override;
    int drawCallsLastFrame() const override { return drawCalls_; }
    long screenFramesDrawn() const override { return screenFrames_; }
    void Finish() override;
    void ReleaseTexture(std::uint64_t textureId) override;

    const TextureUploadStats& uploadStats() const { return textures_.stats(); }
    std::size_t vertexBufferBytes() const { return vertexCapacity_; }
    std::size_t cachedTextures() const { return textures_.size(); }

  private:
    GlRenderer() = default;
    void Render(const DrawList& list, int width, int height);
    void StreamVertices(const DrawList& list, const std::vector<Batch>& batches);
    GlShaderProgram* ProgramFor(const Material* material);
    void ApplyMaterial(GlShaderProgram& program, const Material& material);
    void ApplyClip(const std::optional<ClipRect>& clip, const Mat4& viewProjection, int width,
                   int height);
    static Image Read(int width, int height);

    GlShaderRegistry shaders_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlBuffer vertexBuffer_;
    std::size_t vertexCapacity_ = 0;
    std::vector<UIVertex> staging_;
    std::set<std::string> reportedMissing_;
    int drawCalls_ = 0;
    long screenFrames_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace engine
