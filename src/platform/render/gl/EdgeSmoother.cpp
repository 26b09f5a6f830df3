/*
 * Provides an off-screen colour and depth target and a program that draws its colour into the
 * context's own frame buffer. A frame calls Bind, draws the scene, and then calls Smooth. The
 * constructor throws StartupError if the program does not link.
 */
#include "platform/render/gl/EdgeSmoother.h"

#include "platform/core/StartupError.h"
#include "platform/render/gl/Gpu.h"
#include "platform/render/gl/ShaderSources.h"

namespace platform {
namespace {

GLuint CompileSmoothing() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, kSmoothingVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, kSmoothingFragmentShader}}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
        // Only marks the stage for deletion; it lives on while attached and goes with the program.
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also makes linking fail, so this one check covers both.
    if (linked) return program;
    glDeleteProgram(program);
    throw StartupError{"The graphics driver cannot smooth the picture's edges"};
}

}  // namespace

// Members are initialised in the order of their declaration, so program must stay declared before
// texel, which is looked up in it.
EdgeSmoother::EdgeSmoother(IVec2 size)
    : size(size), program(CompileSmoothing()), texel(glGetUniformLocation(program, "texel")) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The texture has a single level, so the shrinking filter must be one that needs no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

EdgeSmoother::~EdgeSmoother() {
    // The program is a bare number, unlike the other members, which delete their own objects.
    glDeleteProgram(program);
}

void EdgeSmoother::Smooth(Gpu& gpu) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu.SetDepth(Gpu::Depth::Ignore);
    gpu.SetDepthOffset(0);
    gpu.SetFaces(Gpu::Faces::Both);
    // Must come before glUniform2f, which writes to the current program. It also makes Gpu forget
    // its current shader, so the next Use sets program and blending again.
    gpu.UseOwn(program);
    // The step from one pixel to the next in texture coordinates: 1/800 and 1/600 for a picture of
    // 800 by 600.
    glUniform2f(texel, 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glBindVertexArray(noVertices);
    // One triangle, drawn without any vertex attributes.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace platform
