#pragma once
// Shader programs by name. Every program shares one vertex layout, bound to fixed attribute
// locations before linking: a_position (vec3), a_color (vec4 from normalised bytes),
// a_uv0..a_uv3 (vec4). Uniforms: u_viewProjection (mat4), u_mainTex (sampler2D), and any
// material property under its own name.
#include <GLES2/gl2.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"

namespace engine {

enum GlAttribute : GLuint { kAttrPosition = 0, kAttrColor, kAttrUv0, kAttrUv1, kAttrUv2, kAttrUv3 };
inline constexpr GLuint kAttributeCount = 6;

class GlShaderProgram {
  public:
    explicit GlShaderProgram(GlProgram program);
    GLuint id() const { return program_.get(); }
    GLint viewProjection() const { return viewProjection_; }
    GLint mainTex() const { return mainTex_; }
    // Location of a uniform by name, -1 if the program has none; looked up once.
    GLint Uniform(const std::string& name);

  private:
    GlProgram program_;
    GLint viewProjection_, mainTex_;
    std::unordered_map<std::string, GLint> uniforms_;
};

class GlShaderRegistry {
  public:
    // Compiles and links; logs the compiler's message and returns false on failure.
    bool Register(const std::string& name, const std::string& vertexSrc,
                  const std::string& fragmentSrc);
    GlShaderProgram* Find(const std::string& name);

  private:
    std::map<std::string, std::unique_ptr<GlShaderProgram>> programs_;
};

// Points the attributes at UIVertex data in the bound array buffer and enables them all.
void SetUiVertexLayout();

// The default UI shader: main texture × vertex color, straight alpha.
extern const char* const kDefaultVertexShader;
extern const char* const kDefaultFragmentShader;

}  // namespace engine
