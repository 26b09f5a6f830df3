/*
 * Allocates a colour and a depth renderbuffer with four samples to a pixel, the colour in a format
 * that follows the context's own frame buffer. Drawing goes between Bind and Resolve, which blits
 * the colour across.
 */
#include "platform/render/gl/MultisampleBuffer.h"

namespace platform {
namespace {

/// Every OpenGL ES 3 driver has as many.
constexpr int kSamples = 4;

}  // namespace

MultisampleBuffer::MultisampleBuffer(IVec2 size) : size(size) {
    // Samples resolve only into a buffer of the same format.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    Bind();
    const auto attach = [size](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(GL_COLOR_ATTACHMENT0, color, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
    attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24);
}

void MultisampleBuffer::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // In OpenGL ES 3 a blit out of a multisampled buffer must name the same rectangle on both
    // sides. Depth is left behind.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
