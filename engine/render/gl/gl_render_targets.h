#pragma once
// Render targets: one framebuffer with an RGBA color texture per RenderTexture id, made on
// first use and kept until released.
#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

class GlRenderTargets {
  public:
    // Binds the target's framebuffer, creating it first; false (logged) if it is incomplete.
    bool Bind(const RenderTexture& target);
    bool Has(std::uint64_t id) const { return targets_.count(id) > 0; }
    void Release(std::uint64_t id) { targets_.erase(id); }

  private:
    struct Target {
        GlTexture color;
        GlFramebuffer framebuffer;
    };
    std::unordered_map<std::uint64_t, Target> targets_;
};

}  // namespace engine
