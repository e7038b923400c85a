#pragma once
// Materials: a shader chosen by name and named properties set at run time.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

using MaterialValue = std::variant<float, Vec4, Color, TexturePtr>;

class Material {
  public:
    explicit Material(std::string shaderName = "ui/default") : shader_(std::move(shaderName)) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string name) {
        shader_ = std::move(name);
        ++version_;
    }

    void SetFloat(const std::string& name, float v) { Set(name, v); }
    void SetVector(const std::string& name, Vec4 v) { Set(name, v); }
    void SetColor(const std::string& name, Color c) { Set(name, c); }
    void SetTexture(const std::string& name, TexturePtr t) { Set(name, std::move(t)); }
    std::optional<float> GetFloat(const std::string& name) const;
    std::optional<Vec4> GetVector(const std::string& name) const;
    std::optional<Color> GetColor(const std::string& name) const;
    TexturePtr GetTexture(std::string_view name) const;
    // The texture without sharing it, for the frame's many look-ups; null when there is none.
    const Texture* FindTexture(std::string_view name) const;
    bool HasProperty(const std::string& name) const { return props_.count(name) > 0; }
    const std::map<std::string, MaterialValue, std::less<>>& properties() const { return props_; }
    std::uint64_t version() const { return version_; }

  private:
    void Set(const std::string& name, MaterialValue v) {
        // An unchanged value keeps the version, so a frame that sets it again draws the same.
        auto it = props_.find(name);
        if (it != props_.end() && it->second == v) return;
        props_[name] = std::move(v);
        ++version_;
    }
    std::string shader_;
    std::map<std::string, MaterialValue, std::less<>> props_;
    std::uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
