#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/GlName.h"

namespace platform {

class Gpu;

/// A stand-in for the context's own frame buffer, from which the picture is copied with the
/// stair steps along its edges smoothed. On a software renderer that costs a small share of what
/// several samples to a pixel would.
class EdgeSmoother {
public:
    explicit EdgeSmoother(IVec2 size);
    ~EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;

    IVec2 Size() const { return size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, frame); }
    /// Copies the picture into the context's own frame buffer, and leaves that bound.
    void Smooth(Gpu& gpu) const;

private:
    IVec2 size;
    GlFramebuffer frame;
    GlTexture color;
    GlRenderbuffer depth;
    GlVertexArray noVertices;
    GLuint program;
    GLint texel;
};

}  // namespace platform
