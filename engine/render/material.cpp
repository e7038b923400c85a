/*
 * Typed reads of a material's properties all go through one map look-up and a check of the stored
 * type. Vectors and colours can be read as each other; other types must match exactly.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

// A missing name and a value of another type both give nullopt, so callers cannot tell them apart.
template <class T>
std::optional<T> Find(const std::map<std::string, MaterialValue, std::less<>>& props,
                      std::string_view name) {
    auto it = props.find(name);
    if (it == props.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace

std::optional<float> Material::GetFloat(const std::string& name) const {
    return Find<float>(props_, name);
}

std::optional<Vec4> Material::GetVector(const std::string& name) const {
    if (auto v = Find<Vec4>(props_, name)) return v;
    // A color read as a vector keeps its components, as shaders see them alike.
    if (auto c = Find<Color>(props_, name)) return Vec4{c->r, c->g, c->b, c->a};
    return std::nullopt;
}

// A vector (1, 0.5, 0, 1) reads as the colour with those components, unclamped.
std::optional<Color> Material::GetColor(const std::string& name) const {
    if (auto c = Find<Color>(props_, name)) return c;
    if (auto v = Find<Vec4>(props_, name)) return Color{v->x, v->y, v->z, v->w};
    return std::nullopt;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Find<TexturePtr>(props_, name).value_or(nullptr);
}

// Reads the map directly because the Find template would copy the shared pointer. The result is
// valid only while something still owns the texture.
const Texture* Material::FindTexture(std::string_view name) const {
    auto it = props_.find(name);
    if (it == props_.end()) return nullptr;
    const TexturePtr* t = std::get_if<TexturePtr>(&it->second);
    return t ? t->get() : nullptr;
}

}  // namespace engine
