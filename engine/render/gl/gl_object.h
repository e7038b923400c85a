/*
 * Ties the life of a GL object to a C++ value, with the delete call fixed as a template argument.
 * Name 0 means empty and a move leaves 0 behind, so a name passes from owner to owner and is
 * deleted once. The Make functions generate a name and hand it straight to its owner.
 */
#pragma once
// Move-only owners of GL object names; each deletes its name when it goes. They must die while
// the context that made them is current (the renderer that holds them guarantees that).
#include <GLES2/gl2.h>

#include <utility>

namespace engine {

using GlDeleteFn = void (*)(GLuint);

template <GlDeleteFn Delete>
class GlObject {
  public:
    GlObject() = default;
    explicit GlObject(GLuint name) : name_(name) {}
    ~GlObject() { Reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    GlObject(GlObject&& o) noexcept : name_(std::exchange(o.name_, 0)) {}
    GlObject& operator=(GlObject&& o) noexcept {
        // Without this test a self-move would delete the name and leave the object empty.
        if (this != &o) {
            Reset();
            name_ = std::exchange(o.name_, 0);
        }
        return *this;
    }

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    // The name goes back to 0, so a second Reset or the destructor deletes nothing more.
    void Reset() {
        if (name_) Delete(name_);
        name_ = 0;
    }

  private:
    GLuint name_ = 0;
};

inline void GlDeleteBuffer(GLuint n) {
    glDeleteBuffers(1, &n);
}
inline void GlDeleteTexture(GLuint n) {
    glDeleteTextures(1, &n);
}
inline void GlDeleteFramebuffer(GLuint n) {
    glDeleteFramebuffers(1, &n);
}
inline void GlDeleteRenderbuffer(GLuint n) {
    glDeleteRenderbuffers(1, &n);
}
// GL keeps a deleted shader alive while it is attached to a program, so its owner may go once the
// program is linked.
inline void GlDeleteShader(GLuint n) {
    glDeleteShader(n);
}
inline void GlDeleteProgram(GLuint n) {
    glDeleteProgram(n);
}

using GlBuffer = GlObject<GlDeleteBuffer>;
using GlTexture = GlObject<GlDeleteTexture>;
using GlFramebuffer = GlObject<GlDeleteFramebuffer>;
using GlRenderbuffer = GlObject<GlDeleteRenderbuffer>;
using GlShader = GlObject<GlDeleteShader>;
using GlProgram = GlObject<GlDeleteProgram>;

inline GlBuffer MakeGlBuffer() {
    GLuint n = 0;
    glGenBuffers(1, &n);
    return GlBuffer(n);
}
inline GlTexture MakeGlTexture() {
    GLuint n = 0;
    glGenTextures(1, &n);
    return GlTexture(n);
}
inline GlRenderbuffer MakeGlRenderbuffer() {
    GLuint n = 0;
    glGenRenderbuffers(1, &n);
    return GlRenderbuffer(n);
}
inline GlFramebuffer MakeGlFramebuffer() {
    GLuint n = 0;
    glGenFramebuffers(1, &n);
    return GlFramebuffer(n);
}

}  // namespace engine
