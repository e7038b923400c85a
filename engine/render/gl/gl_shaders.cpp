/*
 * Register turns two sources into a linked program stored by name, and Find hands it out for
 * drawing. Register binds the attribute names to the same slots that SetUiVertexLayout fills, so
 * one layout call suits whichever registered program is in use. Each GlShaderProgram looks up its
 * two common uniforms when built and caches others on request.
 */
#include "engine/render/gl/gl_shaders.h"

#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {

const char* const kDefaultVertexShader = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec4 a_uv0;
uniform mat4 u_viewProjection;
varying vec4 v_color;
varying vec3 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xyz;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// With v_uv.z at 1, step gives 1 and mix yields white, leaving the plain vertex colour; at 0 the
// texel is kept. Both kinds of item can therefore share a draw call.
const char* const kDefaultFragmentShader = R"(
precision mediump float;
uniform sampler2D u_mainTex;
varying vec4 v_color;
varying vec3 v_uv;  // z: 1 for an untextured item batched with textured ones
void main() {
    vec4 texel = mix(texture2D(u_mainTex, v_uv.xy), vec4(1.0), step(0.5, v_uv.z));
    gl_FragColor = texel * v_color;
}
)";

namespace {

// The length GL reports includes the terminating zero. When it is 0, the one-byte buffer still
// holds a terminator, so the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(std::size_t(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns an empty handle on failure, which Register tests for. The log is read while the shader
// object still exists.
GlShader Compile(GLenum stage, const std::string& source, const std::string& name) {
    GlShader shader(glCreateShader(stage));
    const char* src = source.c_str();
    glShaderSource(shader.get(), 1, &src, nullptr);
    glCompileShader(shader.get());
    GLint ok = 0;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        LogError("Shader '" + name + "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 " stage does not compile: " + InfoLog(shader.get(), false));
        return GlShader();
    }
    return shader;
}

}  // namespace

void SetUiVertexLayout() {
    const GLsizei stride = sizeof(UIVertex);
    // With an array buffer bound, GL reads the pointer argument as a byte offset into that buffer,
    // so the buffer must be bound before this function runs.
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(UIVertex, position)));
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(UIVertex, color)));
    glVertexAttribPointer(kAttrUv0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv0)));
    glVertexAttribPointer(kAttrUv1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv1)));
    glVertexAttribPointer(kAttrUv2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv2)));
    glVertexAttribPointer(kAttrUv3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIVertex, uv3)));
    for (GLuint i = 0; i < kAttributeCount; ++i) glEnableVertexAttribArray(i);
}

// program_ is declared before the locations and so is initialised first, which the look-ups rely
// on. The program must already be linked, as uniform locations do not exist earlier.
GlShaderProgram::GlShaderProgram(GlProgram program)
    : program_(std::move(program)),
      viewProjection_(glGetUniformLocation(program_.get(), "u_viewProjection")),
      mainTex_(glGetUniformLocation(program_.get(), "u_mainTex")) {}

// A missing name is cached as -1 too, so it costs one driver call, not one per frame. Locations
// stay fixed after linking, which keeps the cache valid.
GLint GlShaderProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_.get(), name.c_str());
    uniforms_.emplace(name, location);
    return location;
}

bool GlShaderRegistry::Register(const std::string& name, const std::string& vertexSrc,
                                const std::string& fragmentSrc) {
    GlShader vs = Compile(GL_VERTEX_SHADER, vertexSrc, name);
    GlShader fs = Compile(GL_FRAGMENT_SHADER, fragmentSrc, name);
    // Both stages are compiled before this test, so one attempt logs the errors of both.
    if (!vs || !fs) return false;
    GlProgram program(glCreateProgram());
    glAttachShader(program.get(), vs.get());
    glAttachShader(program.get(), fs.get());
    static constexpr const char* kNames[kAttributeCount] = {"a_position", "a_color", "a_uv0",
                                                            "a_uv1",      "a_uv2",   "a_uv3"};
    // Takes effect only at the next link, so it must come before glLinkProgram. The order of
    // kNames must match GlAttribute: kAttrUv0 is 2, and kNames[2] is a_uv0.
    for (GLuint i = 0; i < kAttributeCount; ++i) glBindAttribLocation(program.get(), i, kNames[i]);
    glLinkProgram(program.get());
    GLint ok = 0;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        LogError("Shader '" + name + "' does not link: " + InfoLog(program.get(), true));
        return false;
    }
    // Reached only after a good link, so a failed attempt leaves an earlier program of this name
    // in place. A successful one destroys it, and pointers Find gave out for it end there.
    programs_[name] = std::make_unique<GlShaderProgram>(std::move(program));
    return true;
}

// The registry keeps ownership. Registering other names does not move the program.
GlShaderProgram* GlShaderRegistry::Find(const std::string& name) {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second.get();
}

}  // namespace engine
