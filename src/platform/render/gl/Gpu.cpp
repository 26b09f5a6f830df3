#include "platform/render/gl/Gpu.h"

#include <string_view>

namespace platform {
namespace {

/// Steps of the depth buffer that an offset adds for each pixel's worth of slope.
constexpr float kDepthStepsPerPixel = 4;
/// Triangles between two hand-overs to a software renderer's threads.
constexpr int kTrianglesPerHandOver = 8000;
/// Unseen draws between two hand-overs. A software renderer keeps a copy of the state of each draw
/// that changes it, some 30 KB, until its threads have drawn all that was handed over with it; a
/// warm-up changes it at every draw, thousands of times, where a frame draws a few hundred.
constexpr int kUnseenDrawsPerHandOver = 32;

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view{name}.starts_with("llvmpipe");
}

}  // namespace

Gpu::Gpu() : software(IsSoftwareRenderer()) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The shaders multiply alpha in, so one function serves both blended and additive surfaces.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const Shader& Gpu::Use(const Shader::Switches& switches) {
    const auto [found, made] = shaders.try_emplace(switches, switches);
    const Shader& shader = found->second;
    statistics.compiled += made;
    if (current != &shader) {
        current = &shader;
        glUseProgram(shader.program);
        SetCapability(GL_BLEND, switches.blended);
    }
    return shader;
}

void Gpu::UseOwn(GLuint program) {
    current = nullptr;
    glUseProgram(program);
    SetCapability(GL_BLEND, false);
}

void Gpu::SetDepth(Depth depth) {
    SetCapability(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
}

void Gpu::SetFaces(Faces faces) {
    SetCapability(GL_CULL_FACE, faces != Faces::Both);
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
}

void Gpu::SetDepthOffset(float pixels) {
    SetCapability(GL_POLYGON_OFFSET_FILL, pixels != 0);
    glPolygonOffset(pixels, pixels * kDepthStepsPerPixel);
}

void Gpu::Begin(IVec2 size, Color background) {
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::Draw(const GpuMesh& mesh, int firstIndex, int indexCount) {
    mesh.Draw(firstIndex, indexCount);
    statistics.triangles += indexCount / 3;
    ++statistics.draws;
    waitingTriangles += indexCount / 3;
    if (waitingTriangles >= kTrianglesPerHandOver) HandOver();
}

void Gpu::DrawUnseen(const GpuMesh& mesh, int firstIndex, int indexCount) {
    mesh.Draw(firstIndex, indexCount);
    if (++waitingUnseen >= kUnseenDrawsPerHandOver) HandOver();
}

void Gpu::HandOver() {
    waitingTriangles = 0;
    waitingUnseen = 0;
    // A phone's graphics chip would store and reload the whole picture for it.
    if (software) glFlush();
}

}  // namespace platform
