/*
 * Wraps a GL object name so that it is generated on construction and deleted on destruction, which
 * both need the context current.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform {

/// Owns one object of the graphics context.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name); }
    // The source is left with 0, which GL's delete functions ignore.
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    // The old object passes to other and is deleted when that is destroyed.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace platform
