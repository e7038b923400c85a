/*
 * Draws a frame's batches with OpenGL ES, redrawing only what changed since the frame before where
 * it can. Draw goes either straight into the window or through a kept screen buffer that is then
 * presented. Both ways lead to RenderDamaged, which asks the tracker for the changed rectangles
 * and picks a full redraw, one pass through a stencil mask, or one scissored pass per rectangle.
 * The footprints, touched flags and vertex staging are members refilled along that path, so each
 * step relies on the one before it. Offscreen targets skip the tracking and are drawn whole.
 */
#include "engine/render/gl/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/clip_rules.h"
#include "engine/render/present_rules.h"

namespace engine {
namespace {

void SetBlending() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
    // × 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

constexpr const char* kDefaultShader = "ui/default";
constexpr int kFirstMaterialTextureUnit = 1;
constexpr const char* kScreenCopyShader = "engine/screen_copy";
constexpr const char* kDamageMarkShader = "engine/damage_mark";

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    // glGetString returns null without a current context, so this is tested before any GL object
    // is made.
    if (!glGetString(GL_VERSION)) {
        LogError("GlRenderer: no current OpenGL ES context");
        return nullptr;
    }
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->RegisterShader(kDefaultShader, kDefaultVertexShader, kDefaultFragmentShader) ||
        !r->RegisterShader(kScreenCopyShader, kScreenCopyVertexShader, kScreenCopyFragmentShader) ||
        !r->RegisterShader(kDamageMarkShader, kDamageMarkVertexShader, kDamageMarkFragmentShader))
        return nullptr;
    r->vertexBuffer_ = MakeGlBuffer();
    return r;
}

bool GlRenderer::RegisterShader(const std::string& name, const std::string& vertexSrc,
                                const std::string& fragmentSrc) {
    // Lets ProgramFor warn about this name again should the shader still not be found after
    // registering.
    reportedMissing_.erase(name);
    return shaders_.Register(name, vertexSrc, fragmentSrc);
}

void GlRenderer::Draw(const DrawList& list, int width, int height) {
    // Compared before the members are overwritten below; afterwards the change of size could no
    // longer be seen.
    const bool resized = width != screenWidth_ || height != screenHeight_;
    screenWidth_ = width;
    screenHeight_ = height;
    const std::vector<Batch> batches = BuildBatches(list);
    if (intoWindow_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // At a new size the remembered frame no longer describes the window's pixels, so the next
        // comparison has to start from nothing.
        if (resized) ForgetScreen();
        RenderDamaged(list, batches, width, height, windowStencil_);
        AddUnpresented(unpresented_, damage_);
    } else {
        DrawThroughScreenBuffer(list, batches, width, height);
        // A default Damage has `full` set, so whoever takes the damage after this path is told the
        // whole window changed.
        unpresented_ = Damage{};
    }
    ++screenFrames_;
    textures_.Sweep();
}

void GlRenderer::DrawThroughScreenBuffer(const DrawList& list, const std::vector<Batch>& batches,
                                         int width, int height) {
    const ScreenBufferState state = screen_.Bind(width, height);
    GlShaderProgram* copy = shaders_.Find(kScreenCopyShader);
    // Without the buffer or either helper shader the frame is drawn whole into the window, and
    // damage_ is reset to full so that redrawnShareLastFrame reports 1.
    if (state == ScreenBufferState::Unavailable || !copy || !shaders_.Find(kDamageMarkShader)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        damage_ = Damage{};
        Render(list, batches, width, height, nullptr);
        return;
    }
    // A new buffer holds neither the last frame's pixels nor its stencil marks: the tracker must
    // report full damage, and a mark of 0 makes MarkAreas clear the stencil first.
    if (state == ScreenBufferState::New) {
        tracker_.Forget();
        stencilMark_ = 0;
    }
    RenderDamaged(list, batches, width, height, screen_.hasStencil());
    screen_.Present(*copy);
}

void GlRenderer::RenderDamaged(const DrawList& list, const std::vector<Batch>& batches, int width,
                               int height, bool stencil) {
    // Footprints come first because both PlanRedraw and the later TouchingBatches calls read them,
    // indexed like `batches`. Each entry's storage is reused.
    footprints_.resize(batches.size());
    for (std::size_t b = 0; b < batches.size(); ++b)
        FootprintOf(list, batches[b].items, width, height, footprints_[b]);
    const bool masked = stencil && limits_.stencil;
    DamageLimits limits = limits_;
    // The limits on rectangles and calls price scissored passes, where a batch is drawn again for
    // every rectangle it touches. The mask draws each batch once however many cells there are, so
    // joining rectangles would only add pixels.
    if (masked)  // one pass takes any number of cells
        limits.mostRects = limits.mostCalls = std::numeric_limits<std::size_t>::max();
    // Next compares with the remembered frame and then remembers this one, so it must run once per
    // frame drawn to the screen: a second call would find no change.
    damage_ = PlanRedraw(tracker_.Next(list, width, height, limits_.cellSize), footprints_, width,
                         height, limits);
    if (damage_.full)
        Render(list, batches, width, height, nullptr);
    else if (masked)
        RenderMasked(list, batches, width, height, damage_.rects);
    else
        Render(list, batches, width, height, &damage_.rects);
}

double GlRenderer::redrawnShareLastFrame() const {
    if (damage_.full) return 1;
    const double screen = double(screenWidth_) * screenHeight_;
    // The rectangles lie apart, so their summed area counts no pixel twice.
    return screen > 0 ? double(TotalArea(damage_.rects)) / screen : 0;
}

void GlRenderer::ForgetScreen() {
    screen_.Drop();
    tracker_.Forget();
    stencilMark_ = 0;  // the stencil's old marks are gone too: clear it before the next
    unpresented_ = Damage{};
}

Damage GlRenderer::TakeUnpresentedDamage() {
    Damage taken = std::move(unpresented_);
    // Set explicitly to nothing damaged, since a default Damage would mean the whole screen.
    unpresented_ = Damage{.full = false, .rects = {}};
    return taken;
}

int GlRenderer::largestTextureSide() const {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    // If the query leaves `side` at 0, the base class's answer is used instead.
    return side > 0 ? int(side) : Renderer::largestTextureSide();
}

void GlRenderer::DrawIntoWindow(bool on) {
    if (on == intoWindow_) return;
    intoWindow_ = on;
    // The two ways of drawing keep their pixels in different places, so what the tracker remembers
    // of one says nothing about the other.
    ForgetScreen();
    GLint stencilBits = 0;
    // GL_STENCIL_BITS describes the bound framebuffer, so the window's must be bound before
    // asking. Eight bits are needed because the marks run up to 255.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    windowStencil_ = stencilBits >= 8;
}

void GlRenderer::DrawToTarget(const DrawList& list, RenderTexture& target) {
    if (!targets_.Bind(target)) return;
    // Passing no areas draws the target whole and leaves the tracker and damage_ as the screen's
    // last frame set them.
    Render(list, BuildBatches(list), target.width(), target.height(), nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlRenderer::ReadPixels(RenderTexture& target) {
    // Has is asked first because Bind would create a missing target, and a target never drawn to
    // should give an empty image instead.
    if (!targets_.Has(target.id()) || !targets_.Bind(target)) return Image{};
    Image image = Read(target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image GlRenderer::ReadScreen() {
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return Image{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reads the window's framebuffer at the size given to the last Draw.
    return Read(screenWidth_, screenHeight_);
}

Image GlRenderer::Read(int width, int height) {
    Image image = MakeImage(width, height);
    // Rows are packed without padding, and glReadPixels delivers the bottom row first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

void GlRenderer::Finish() {
    glFinish();
}

void GlRenderer::PrepareTexture(const TexturePtr& texture) {
    // Drawing binds its textures again, so the unit used here is free.
    if (texture) textures_.Bind(texture, 0);
}

void GlRenderer::ReleaseTexture(std::uint64_t textureId) {
    // The id may belong to an uploaded texture or to a render target, so both stores are told;
    // erasing an id the targets do not hold does nothing.
    textures_.Release(textureId);
    targets_.Release(textureId);
}

// Without `areas` the whole surface is cleared and drawn. With them, each rectangle gets its own
// scissored clear and pass, which needs footprints_ to match `batches`. The rectangles must not
// overlap: a translucent item would blend twice in the shared pixels.
void GlRenderer::Render(const DrawList& list, const std::vector<Batch>& batches, int width,
                        int height, const std::vector<PixelRect>* areas) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    const Color c = list.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    if (!areas) {
        // glClear obeys the scissor, so one left on would keep part of the surface from being
        // cleared.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        for (const PixelRect& area : *areas) {
            ApplyScissor(area);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    if (batches.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    StreamVertices(list, batches);
    SetBlending();

    if (!areas) {
        DrawBatches(list, batches, width, height, nullptr, nullptr);
    } else {
        for (const PixelRect& area : *areas) {
            TouchingBatches(footprints_, {area}, nullptr, touching_);
            DrawBatches(list, batches, width, height, &area, &touching_);
        }
        UploadPending(batches);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Works in three steps: choose for each batch whether to cut it or mask it and gather the vertices
// in drawn_, paint and mark the damaged cells, then draw every touched batch once in order.
// Marking waits for the first step, which finds out whether any batch needs the stencil, and comes
// before drawing because it also lays down the clear colour.
void GlRenderer::RenderMasked(const DrawList& list, const std::vector<Batch>& batches, int width,
                              int height, const std::vector<PixelRect>& areas) {
    drawCalls_ = 0;
    if (areas.empty()) return;
    glViewport(0, 0, width, height);
    PixelRect bounds;
    for (const PixelRect& a : areas) bounds = Bound(bounds, a);
    // The areas are whole cells of the damage: on a grid of their own they rule out most
    // batches at once.
    DamageGrid cells(width, height, limits_.cellSize);
    for (const PixelRect& a : areas) cells.Add(a);
    TouchingBatches(footprints_, areas, &cells, touching_);

    GatherVertices(list, batches);
    const Mat4& view = list.viewProjection;
    BatchClipFacts facts{.flatView = FlatView(view), .clippingAllowed = limits_.clip};
    // The clipper gets its rectangles only when cutting is possible at all; its answer completes
    // the facts that hold for the whole frame.
    if (facts.clippingAllowed && facts.flatView)
        facts.disjointAreas = clipper_.SetRects(areas, view, width, height, limits_.cellSize);
    const GlShaderProgram* plain = shaders_.Find(kDefaultShader);
    drawn_.clear();
    ranges_.assign(batches.size(), DrawnRange{});
    bool anyMasked = false;
    const long damagedArea = TotalArea(areas);
    std::size_t at = 0;
    // `at` advances in the loop header so that `continue` also steps over a skipped batch, whose
    // vertices still take up room in staging_.
    for (std::size_t b = 0; b < batches.size(); at += batches[b].vertexCount, ++b) {
        if (!touching_[b]) continue;
        const Batch& batch = batches[b];
        DrawnRange& range = ranges_[b];
        range.first = drawn_.size();
        std::optional<PixelRect> scissor;
        if (batch.clip) scissor = ClipToPixels(*batch.clip, view, width, height);
        // Even a masked batch is kept to the box around the damage, so the stencil test has fewer
        // pixels to reject.
        range.scissor = scissor ? Intersect(bounds, *scissor) : bounds;
        // ProgramFor falls back to the default shader, so a batch whose own shader is missing
        // counts as plain too.
        facts.plainShader = ProgramFor(batch.material) == plain;
        bool clipped = ChooseDamagedDraw(facts) == DamagedDraw::Clipped;
        if (clipped) {
            // What the mask would rasterise and reject: the batch's pixels within the bounds
            // of the damage, less the damaged ones.
            PixelRect reach;
            for (const PixelRect& r : footprints_[b]) reach = Bound(reach, r);
            // A reach of 400 × 300 pixels within the bounds and 20 damaged cells of 32 × 32 give
            // 120000 − 20480 = 99520 spared, worth about 398 more vertices at 250 pixels each. All
            // the damage is subtracted, even cells outside the reach, so the figure errs low and
            // can be negative: 100 pixels of reach against two cells give −1948.
            const long spared = Intersect(reach, bounds).area() - damagedArea;
            clipped = clipper_.Clip(
                &staging_[at], batch.vertexCount, scissor ? &*scissor : nullptr,
                MostClippedVertices(batch.vertexCount, spared, limits_.pixelsPerCutVertex), drawn_);
            if (!clipped) drawn_.resize(range.first);  // too many pieces: through the mask
        }
        if (!clipped)
            drawn_.insert(drawn_.end(), staging_.begin() + std::ptrdiff_t(at),
                          staging_.begin() + std::ptrdiff_t(at + batch.vertexCount));
        // Cutting can leave nothing of a batch; its count is then 0 and the drawing loop passes
        // over it.
        range.count = drawn_.size() - range.first;
        range.masked = !clipped;
        anyMasked = anyMasked || !clipped;
    }

    MarkAreas(list.clearColor, areas, width, height, anyMasked);
    if (!drawn_.empty()) {
        // Must follow MarkAreas, which binds its own vertex buffer and layout; this puts the
        // batches' vertices back in place.
        Upload(drawn_);
        SetBlending();
        // Only pixels carrying this frame's mark pass. GL_KEEP leaves the marks untouched, so
        // later batches find the same mask.
        glStencilFunc(GL_EQUAL, stencilMark_, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        GlShaderProgram* current = nullptr;
        for (std::size_t b = 0; b < batches.size(); ++b) {
            const DrawnRange& range = ranges_[b];
            if (!touching_[b] || range.count == 0) continue;
            const Batch& batch = batches[b];
            UseBatch(list, batch, current);
            ApplyScissor(range.scissor);
            // Switched per batch so that cut and masked batches can alternate without leaving
            // drawing order; cut pieces already lie inside the cells and need no test.
            if (range.masked)
                glEnable(GL_STENCIL_TEST);
            else
                glDisable(GL_STENCIL_TEST);
            glDrawArrays(GL_TRIANGLES, GLint(range.first), GLsizei(range.count));
            ++drawCalls_;
        }
        glDisable(GL_STENCIL_TEST);
    }
    UploadPending(batches);
    glDisable(GL_SCISSOR_TEST);
}

// Fills the areas with the clear colour and, when `stencil` is set, writes the frame's mark into
// the same pixels. It leaves blending, the scissor and the stencil test off, so the caller turns
// on what it needs.
void GlRenderer::MarkAreas(const Color& clearColor, const std::vector<PixelRect>& areas, int width,
                           int height, bool stencil) {
    if (stencil) {
        // Each frame that draws through the mask marks its cells with a new stencil value, so
        // older marks need no clearing until the values wrap around.
        glStencilMask(0xFF);
        // 0 stands for no valid marks, and after 255 an 8-bit stencil has no unused value left.
        // Either way the stencil is cleared to 0 and the frame uses mark 1. The clear obeys the
        // scissor and the stencil mask, hence the scissor is off and the mask full.
        if (stencilMark_ == 0 || stencilMark_ == 0xFF) {
            glDisable(GL_SCISSOR_TEST);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            stencilMark_ = 0;
        }
        ++stencilMark_;
    }
    // One call for all the cells: the clear colour, unblended, and the frame's mark.
    markVertices_.clear();
    for (const PixelRect& a : areas) {
        // Maps a pixel edge to GL's −1 to 1 range: edge 200 of a width of 800 becomes 2 × 0.25 − 1
        // = −0.5.
        auto ndc = [](int v, int size) { return 2.0f * float(v) / float(size) - 1.0f; };
        const float x0 = ndc(a.x0, width), x1 = ndc(a.x1, width);
        const float y0 = ndc(a.y0, height), y1 = ndc(a.y1, height);
        const Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        AppendQuad(markVertices_, corners, {255, 255, 255, 255}, {0, 0, 1, 1});
    }
    if (!markBuffer_) markBuffer_ = MakeGlBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, markBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(markVertices_.size() * sizeof(UIVertex)),
                 markVertices_.data(), GL_STREAM_DRAW);
    SetUiVertexLayout();
    GlShaderProgram& mark = *shaders_.Find(kDamageMarkShader);
    glUseProgram(mark.id());
    glUniform4f(mark.Uniform("u_color"), clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (stencil) {
        glEnable(GL_STENCIL_TEST);
        // Every fragment passes and GL_REPLACE writes the mark, whatever an earlier frame left
        // there.
        glStencilFunc(GL_ALWAYS, stencilMark_, 0xFF);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    }
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(markVertices_.size()));
    ++drawCalls_;
    glDisable(GL_STENCIL_TEST);
}

// `current` is the program in use as the caller's loop knows it, and a loop must start with null
// because other code changes the program in between. The view and sampler are set only on a change
// of program, but material values for every batch, since two materials can share one program and
// its uniforms.
void GlRenderer::UseBatch(const DrawList& list, const Batch& batch, GlShaderProgram*& current) {
    GlShaderProgram* program = ProgramFor(batch.material);
    if (program != current) {
        glUseProgram(program->id());
        glUniformMatrix4fv(program->viewProjection(), 1, GL_FALSE, list.viewProjection.m);
        glUniform1i(program->mainTex(), 0);
        current = program;
    }
    if (batch.material) ApplyMaterial(*program, *batch.material);
    textures_.Bind(batch.texture, 0);
}

// Draws the batches from the buffer StreamVertices filled, where they lie back to back in this
// order. `touching` must be given whenever `area` is.
void GlRenderer::DrawBatches(const DrawList& list, const std::vector<Batch>& batches, int width,
                             int height, const PixelRect* area, const std::vector<bool>* touching) {
    GLint first = 0;
    GlShaderProgram* current = nullptr;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const Batch& batch = batches[b];
        const GLint count = GLint(batch.vertexCount);
        // Counted before a batch can be skipped, so the next one still starts at its own vertices;
        // the draw call takes `count` off again.
        first += count;
        std::optional<PixelRect> scissor;
        if (batch.clip) scissor = ClipToPixels(*batch.clip, list.viewProjection, width, height);
        if (area) {
            if (!(*touching)[b]) continue;
            // A batch without a clip takes the area itself. An empty intersection is still drawn,
            // with a scissor that lets nothing through.
            scissor = Intersect(*area, scissor.value_or(*area));
        }
        UseBatch(list, batch, current);
        if (scissor)
            ApplyScissor(*scissor);
        else
            glDisable(GL_SCISSOR_TEST);
        glDrawArrays(GL_TRIANGLES, first - count, count);
        ++drawCalls_;
    }
}

void GlRenderer::UploadPending(const std::vector<Batch>& batches) {
    // A batch outside every damaged area was not drawn; its changed pixels still go up now,
    // so that the frame after does not see them as changed again.
    for (const Batch& batch : batches) {
        if (batch.texture && AwaitsUpload(*batch.texture)) textures_.Bind(batch.texture, 0);
        if (!batch.material) continue;
        for (const auto& [name, value] : batch.material->properties())
            if (const TexturePtr* t = std::get_if<TexturePtr>(&value); t && *t && AwaitsUpload(**t))
                textures_.Bind(*t, 0);
    }
}

void GlRenderer::StreamVertices(const DrawList& list, const std::vector<Batch>& batches) {
    GatherVertices(list, batches);
    Upload(staging_);
}

void GlRenderer::GatherVertices(const DrawList& list, const std::vector<Batch>& batches) {
    // Items of a batch need not be adjacent in the list (skipped layers), so gather them.
    std::size_t total = 0;
    for (const Batch& b : batches) total += b.vertexCount;
    staging_.resize(total);  // kept from frame to frame: only a larger frame grows it
    const GlShaderProgram* plain = shaders_.Find(kDefaultShader);
    std::size_t at = 0;
    for (const Batch& b : batches) {
        // uv0.z is overwritten only in batches the default shader draws; for other shaders it
        // stays as the list gave it. The change is made in the staging copy, so the list keeps its
        // own values.
        const bool flagged = ProgramFor(b.material) == plain;
        for (std::size_t i : b.items) {
            const DrawItem& item = list.items()[i];
            std::memcpy(&staging_[at], &list.vertices()[item.firstVertex],
                        item.vertexCount * sizeof(UIVertex));
            const std::size_t end = at + item.vertexCount;
            if (flagged) {
                // The default shader's white flag: set for an item without a texture of its own.
                const float white = MainTextureOf(item) ? 0.0f : 1.0f;
                for (std::size_t v = at; v < end; ++v) staging_[v].uv0.z = white;
            }
            at = end;
        }
    }
}

void GlRenderer::Upload(const std::vector<UIVertex>& vertices) {
    const std::size_t bytes = vertices.size() * sizeof(UIVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    // Grows at least twofold and never shrinks: from 1000 bytes, a need of 1200 gives 2000 and a
    // need of 5000 gives 5000.
    if (bytes > vertexCapacity_) vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    // Re-specifying the store each frame lets the driver hand out fresh memory instead of
    // waiting for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    SetUiVertexLayout();
}

GlShaderProgram* GlRenderer::ProgramFor(const Material* material) {
    if (!material) return shaders_.Find(kDefaultShader);
    if (GlShaderProgram* p = shaders_.Find(material->shader())) return p;
    // insert reports whether the name is new, so a missing shader is logged once and not in every
    // frame.
    if (reportedMissing_.insert(material->shader()).second)
        LogWarning("GlRenderer: no shader '" + material->shader() + "'; drawing with " +
                   kDefaultShader);
    return shaders_.Find(kDefaultShader);
}

void GlRenderer::ApplyMaterial(GlShaderProgram& program, const Material& material) {
    int unit = kFirstMaterialTextureUnit;
    for (const auto& [name, value] : material.properties()) {
        const GLint location = program.Uniform(name);
        // A location of −1 means the program has no such active uniform. The property is skipped
        // before it can take up a texture unit.
        if (location < 0) continue;
        if (const float* f = std::get_if<float>(&value)) {
            glUniform1f(location, *f);
        } else if (const Vec4* v = std::get_if<Vec4>(&value)) {
            glUniform4f(location, v->x, v->y, v->z, v->w);
        } else if (const Color* c = std::get_if<Color>(&value)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        } else if (const TexturePtr* t = std::get_if<TexturePtr>(&value)) {
            // Units are handed out in property order from 1 up, because unit 0 belongs to the main
            // texture.
            textures_.Bind(*t, unit);
            glUniform1i(location, unit);
            ++unit;
        }
    }
    // Makes unit 0 active again after textures were bound to higher ones.
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::ApplyScissor(const PixelRect& r) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects a negative size and keeps the old box. Clamping turns a rectangle with x0
    // = 64 and x1 = 50 into width 0, which lets no pixel through.
    glScissor(r.x0, r.y0, std::max(r.x1 - r.x0, 0), std::max(r.y1 - r.y0, 0));
}

}  // namespace engine
