#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/GlName.h"

namespace platform {

/// A stand-in for the context's own frame buffer that has several samples to a pixel.
class MultisampleBuffer {
public:
    explicit MultisampleBuffer(IVec2 size);

    IVec2 Size() const { return size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, frame); }
    /// Averages the samples into the context's own frame buffer, and leaves that bound.
    void Resolve() const;

private:
    IVec2 size;
    GlFramebuffer frame;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

}  // namespace platform
