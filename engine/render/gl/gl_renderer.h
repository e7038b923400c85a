#pragma once
// The OpenGL ES 2.0 backend. Needs a current GLES2 context for its whole life (create and
// destroy it while the window's context is current).
//
// Blending is straight (non-premultiplied) alpha: color SRC_ALPHA, ONE_MINUS_SRC_ALPHA; the
// alpha channel ONE, ONE_MINUS_SRC_ALPHA so render targets keep a usable coverage alpha for
// snapshots. Vertex data of a frame is streamed into one dynamic buffer that grows and never
// shrinks. ReadScreen reads the back buffer, so call it before the window swaps.
//
// Each frame redraws only the rectangles where its draw list differs from the last one
// (DamageTracker). Where the window's own buffer keeps its pixels (DrawIntoWindow) they are
// drawn straight into it and the window shows just those; otherwise into a framebuffer that
// keeps its pixels (GlScreenBuffer), copied whole to the back buffer. Without either it draws
// every frame whole, straight to the window. Through a stencil, the damaged frame's batches are
// cut to the damaged cells on the CPU (RectClipper) where the rules allow (ChooseDamagedDraw),
// so that the software renderer rasterises nothing outside them; the rest draw whole through
// a stencil mask of the cells.
#include <memory>
#include <set>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_render_targets.h"
#include "engine/render/gl/gl_screen_buffer.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/rect_clipper.h"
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
    double redrawnShareLastFrame() const override;
    long screenFramesDrawn() const override { return screenFrames_; }
    void Finish() override;
    void ReleaseTexture(std::uint64_t textureId) override;
    void ForgetScreen() override;
    Damage TakeUnpresentedDamage() override;
    void PrepareTexture(const TexturePtr& texture) override;
    int largestTextureSide() const override;

    const TextureUploadStats& uploadStats() const { return textures_.stats(); }
    std::size_t vertexBufferBytes() const { return vertexCapacity_; }
    std::size_t cachedTextures() const { return textures_.size(); }
    // What the last screen frame redrew: all of it, or these rectangles.
    const Damage& lastDamage() const { return damage_; }
    void SetDamageLimits(const DamageLimits& limits) { limits_ = limits; }
    // The window's buffer keeps its pixels from frame to frame (a back buffer never swapped,
    // a preserving swap, a pbuffer): draw into it rather than into a framebuffer of our own.
    void DrawIntoWindow(bool on);
    bool drawsIntoWindow() const { return intoWindow_; }

  private:
    GlRenderer() = default;
    // Into the screen buffer: what changed since the frame before, or all of it.
    void RenderDamaged(const DrawList& list, const std::vector<Batch>& batches, int width,
                       int height, bool stencil);
    // Into the kept framebuffer, copied whole to the window.
    void DrawThroughScreenBuffer(const DrawList& list, const std::vector<Batch>& batches, int width,
                                 int height);
    // Draws the batches whole, or, given `areas`, clears and draws again only inside them.
    void Render(const DrawList& list, const std::vector<Batch>& batches, int width, int height,
                const std::vector<PixelRect>* areas);
    // Clears the damaged areas and, with `stencil`, marks them in it.
    void MarkAreas(const Color& clearColor, const std::vector<PixelRect>& areas, int width,
                   int height, bool stencil);
    // Clears the damaged areas, then draws every batch that touches one once: its triangles cut
    // to the areas, or whole through a stencil mask of them.
    void RenderMasked(const DrawList& list, const std::vector<Batch>& batches, int width,
                      int height, const std::vector<PixelRect>& areas);
    // Within `area` only, drawing only the batches marked in `touching`.
    void DrawBatches(const DrawList& list, const std::vector<Batch>& batches, int width, int height,
                     const PixelRect* area, const std::vector<bool>* touching);
    void UploadPending(const std::vector<Batch>& batches);
    void StreamVertices(const DrawList& list, const std::vector<Batch>& batches);
    // The batches' vertices in order into staging_, with the default shader's white flag.
    void GatherVertices(const DrawList& list, const std::vector<Batch>& batches);
    void Upload(const std::vector<UIVertex>& vertices);
    // The program, its view, the material and the texture of a batch.
    void UseBatch(const DrawList& list, const Batch& batch, GlShaderProgram*& current);
    GlShaderProgram* ProgramFor(const Material* material);
    void ApplyMaterial(GlShaderProgram& program, const Material& material);
    static void ApplyScissor(const PixelRect& r);
    static Image Read(int width, int height);

    GlShaderRegistry shaders_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlScreenBuffer screen_;
    DamageTracker tracker_;
    // Cells finer than the tracker's default: the software renderer's fill of the damaged cells
    // is most of a frame, and at Home 16 px cells cost about a sixth less CPU than 32 px ones.
    // 8 px ones, with the batches cut to the cells, cut the fill further (Home redraws 8 % of
    // the screen rather than 11 %) but triple the tracker's own work on the end screens, which
    // then take more than 1 ms of the main thread a frame.
    DamageLimits limits_{.cellSize = 16};
    Damage damage_;
    std::vector<Footprint> footprints_;
    std::vector<bool> touching_;  // per batch: whether it touches the areas drawn
    GlBuffer markBuffer_;
    UIMesh markVertices_;
    int stencilMark_ = 0;  // this frame's value in the stencil drawn through
    GlBuffer vertexBuffer_;
    std::size_t vertexCapacity_ = 0;
    std::vector<UIVertex> staging_;
    // A damaged frame's drawn vertices: each touching batch's pieces or whole triangles.
    struct DrawnRange {
        std::size_t first = 0, count = 0;
        bool masked = false;
        PixelRect scissor;  // the damage's bounds, within the batch's clip if it has one
    };
    RectClipper clipper_;
    std::vector<UIVertex> drawn_;
    std::vector<DrawnRange> ranges_;
    std::set<std::string> reportedMissing_;
    int drawCalls_ = 0;
    long screenFrames_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool intoWindow_ = false;
    bool windowStencil_ = false;
    Damage unpresented_;  // full: nothing presented yet
};

}  // namespace engine
