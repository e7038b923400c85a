#include "engine/render/gl/gl_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kDefaultShader = "ui/default";
constexpr int kFirstMaterialTextureUnit = 1;

Vec2 ToPixels(const Mat4& m, float x, float y, int width, int height) {
    const float* a = m.m;
    const float cx = a[0] * x + a[4] * y + a[12];
    const float cy = a[1] * x + a[5] * y + a[13];
    const float cw = a[3] * x + a[7] * y + a[15];
    const float w = cw != 0 ? cw : 1;
    return {(cx / w * 0.5f + 0.5f) * width, (cy / w * 0.5f + 0.5f) * height};
}

void SetVertexLayout() {
    const GLsizei stride = sizeof(UIVertex);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(UIVertex, position)));
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(UIVertex, color)));
    glVertexAttribPointer(kAttrUv0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv0)));
    glVertexAttribPointer(kAttrUv1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv1)));
    glVertexAttribPointer(kAttrUv2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv2)));
    glVertexAttribPointer(kAttrUv3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv3)));
    for (GLuint i = 0; i < kAttributeCount; ++i) glEnableVertexAttribArray(i);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    if (!glGetString(GL_VERSION)) {
        LogError("GlRenderer: no current OpenGL ES context");
        return nullptr;
    }
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->RegisterShader(kDefaultShader, kDefaultVertexShader, kDefaultFragmentShader))
        return nullptr;
    r->vertexBuffer_ = MakeGlBuffer();
    return r;
}

bool GlRenderer::RegisterShader(const std::string& name, const std::string& vertexSrc,
                                const std::string& fragmentSrc) {
    reportedMissing_.erase(name);
    return shaders_.Register(name, vertexSrc, fragmentSrc);
}

void GlRenderer::Draw(const DrawList& list, int viewportWidth, int viewportHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    screenWidth_ = viewportWidth;
    screenHeight_ = viewportHeight;
    Render(list, viewportWidth, viewportHeight);
    ++screenFrames_;
    textures_.Sweep();
}

void GlRenderer::DrawToTarget(const DrawList& list, RenderTexture& target) {
    if (!targets_.Bind(target)) return;
    Render(list, target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlRenderer::ReadPixels(RenderTexture& target) {
    if (!targets_.Has(target.id()) || !targets_.Bind(target)) return Image{};
    Image image = Read(target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image GlRenderer::ReadScreen() {
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return Image{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Read(screenWidth_, screenHeight_);
}

Image GlRenderer::Read(int width, int height) {
    Image image = MakeImage(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

void GlRenderer::Finish() {
    glFinish();
}

void GlRenderer::ReleaseTexture(std::uint64_t textureId) {
    textures_.Release(textureId);
    targets_.Release(textureId);
}

void GlRenderer::Render(const DrawList& list, int width, int height) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    const Color c = list.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);

    const std::vector<Batch> batches = BuildBatches(list);
    if (batches.empty()) return;
    StreamVertices(list, batches);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GLint first = 0;
    GlShaderProgram* current = nullptr;
    for (const Batch& batch : batches) {
        GlShaderProgram* program = ProgramFor(batch.material);
        if (program != current) {
            glUseProgram(program->id());
            glUniformMatrix4fv(program->viewProjection(), 1, GL_FALSE, list.viewProjection.m);
            glUniform1i(program->mainTex(), 0);
            current = program;
        }
        if (batch.material) ApplyMaterial(*program, *batch.material);
        textures_.Bind(batch.texture, 0);
        ApplyClip(batch.clip, list.viewProjection, width, height);
        glDrawArrays(GL_TRIANGLES, first, GLsizei(batch.vertexCount));
        first += GLint(batch.vertexCount);
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::StreamVertices(const DrawList& list, const std::vector<Batch>& batches) {
    // Items of a batch need not be adjacent in the list (skipped layers), so gather them.
    staging_.clear();
    const GlShaderProgram* plain = shaders_.Find(kDefaultShader);
    for (const Batch& b : batches) {
        const bool flagged = ProgramFor(b.material) == plain;
        for (std::size_t i : b.items) {
            const DrawItem& item = list.items()[i];
            const auto begin = list.vertices().begin() + item.firstVertex;
            const std::size_t at = staging_.size();
            staging_.insert(staging_.end(), begin, begin + item.vertexCount);
            if (!flagged) continue;
            // The default shader's white flag: set for an item without a texture of its own.
            const float white = ResolveMainTexture(item) ? 0.0f : 1.0f;
            for (std::size_t v = at; v < staging_.size(); ++v) staging_[v].uv0.z = white;
        }
    }
    const std::size_t bytes = staging_.size() * sizeof(UIVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    if (bytes > vertexCapacity_) vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    // Re-specifying the store each frame lets the driver hand out fresh memory instead of
    // waiting for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), staging_.data());
    SetVertexLayout();
}

GlShaderProgram* GlRenderer::ProgramFor(const Material* material) {
    if (!material) return shaders_.Find(kDefaultShader);
    if (GlShaderProgram* p = shaders_.Find(material->shader())) return p;
    if (reportedMissing_.insert(material->shader()).second)
        LogWarning("GlRenderer: no shader '" + material->shader() + "'; drawing with " +
                   kDefaultShader);
    return shaders_.Find(kDefaultShader);
}

void GlRenderer::ApplyMaterial(GlShaderProgram& program, const Material& material) {
    int unit = kFirstMaterialTextureUnit;
    for (const auto& [name, value] : material.properties()) {
        const GLint location = program.Uniform(name);
        if (location < 0) continue;
        if (const float* f = std::get_if<float>(&value)) {
            glUniform1f(location, *f);
        } else if (const Vec4* v = std::get_if<Vec4>(&value)) {
            glUniform4f(location, v->x, v->y, v->z, v->w);
        } else if (const Color* c = std::get_if<Color>(&value)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        } else if (const TexturePtr* t = std::get_if<TexturePtr>(&value)) {
            textures_.Bind(*t, unit);
            glUniform1i(location, unit);
            ++unit;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::ApplyClip(const std::optional<ClipRect>& clip, const Mat4& viewProjection,
                           int width, int height) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Vec2 a = ToPixels(viewProjection, clip->xMin, clip->yMin, width, height);
    const Vec2 b = ToPixels(viewProjection, clip->xMax, clip->yMax, width, height);
    // A pixel is inside when its centre is, as for the triangles themselves.
    const long x0 = std::lround(std::min(a.x, b.x)), x1 = std::lround(std::max(a.x, b.x));
    const long y0 = std::lround(std::min(a.y, b.y)), y1 = std::lround(std::max(a.y, b.y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(x0), GLint(y0), GLsizei(x1 - x0), GLsizei(y1 - y0));
}

}  // namespace engine
