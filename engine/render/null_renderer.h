#pragma once
// A renderer without a GPU: records what it was asked to draw, batching exactly as the real
// backend does, so tests of the UI and the app can check draw lists and draw-call counts.
#include <map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    struct Frame {
        std::vector<DrawItem> items;  // the visible items, in drawing order
        std::vector<UIVertex> vertices;
        int drawCalls = 0;
        int viewportWidth = 0, viewportHeight = 0;
        std::uint64_t targetId = 0;  // 0: the screen
    };

    void Draw(const DrawList& list, int viewportWidth, int viewportHeight) override;
    void DrawToTarget(const DrawList& list, RenderTexture& target) override;
    // Images of the right size, filled with the clear color of the last list drawn there.
    Image ReadPixels(RenderTexture& target) override;
    Image ReadScreen() override;
    bool RegisterShader(const std::string& name, const std::string& vertexSrc,
                        const std::string& fragmentSrc) override;
    int drawCallsLastFrame() const override { return lastFrame_.drawCalls; }
    long screenFramesDrawn() const override { return framesDrawn_; }
    void ReleaseTexture(std::uint64_t textureId) override { released_.push_back(textureId); }
    void PrepareTexture(const TexturePtr& texture) override {
        if (texture) prepared_.push_back(texture->id());
    }
    // The ids of the textures asked to be sent ahead, in order.
    const std::vector<std::uint64_t>& prepared() const { return prepared_; }

    const Frame& lastFrame() const { return lastFrame_; }
    int framesDrawn() const { return framesDrawn_; }
    bool HasShader(const std::string& name) const { return shaders_.count(name) > 0; }
    const std::vector<std::uint64_t>& releasedTextures() const { return released_; }

  private:
    Frame Record(const DrawList& list) const;
    static Image Filled(int width, int height, Color c);

    Frame lastFrame_;
    Color screenClear_{0, 0, 0, 1};
    int screenWidth_ = 0, screenHeight_ = 0;
    std::map<std::uint64_t, Color> targetClears_;
    std::map<std::string, bool> shaders_{{"ui/default", true}};
    std::vector<std::uint64_t> released_;
    std::vector<std::uint64_t> prepared_;
    int framesDrawn_ = 0;
};

}  // namespace engine
