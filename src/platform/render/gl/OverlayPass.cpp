/*
 * Uploads the overlay's triangles once and draws its batches in order, in units of the screen size
 * with the origin at the bottom left.
 */
#include "platform/render/gl/OverlayPass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace platform {

void OverlayPass::Run(const Overlay& overlay, IVec2 screenSize) {
    if (overlay.indices.empty()) return;
    triangles.Upload(overlay);
    gpu.SetDepth(Gpu::Depth::Ignore);
    gpu.SetDepthOffset(0);
    gpu.SetFaces(Gpu::Faces::Both);
    const Vec2 size{screenSize};
    const Mat4 toClip = glm::ortho(0.0f, size.x, 0.0f, size.y);

    int firstIndex = 0;
    for (const Overlay::Batch& batch : overlay.batches) {
        const Shader& shader = gpu.Use({.textured = batch.texture != nullptr, .blended = true});
        shader.toClip.Set(toClip);
        // Uniforms keep their values in a program, and the scene's unlit blended draws ask for the
        // same switches, so each is set to its neutral value.
        shader.sideLight.Set(Vec4{1});
        shader.uvOffset.Set(Vec2{0});
        shader.hazeRamp.Set(Vec2{0});
        shader.coverage.Set(1);
        if (batch.texture) gpu.textures.Get(batch.texture).Bind(GpuTexture::Filter::Trilinear);
        gpu.Draw(triangles, firstIndex, batch.indexCount);
        firstIndex += batch.indexCount;
    }
}

}  // namespace platform
