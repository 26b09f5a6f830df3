#include "platform/render/gl/ShadowPass.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/gl/Placement.h"
#include "platform/render/gl/Quality.h"

namespace platform {
namespace {

/// The map's centre lies this share of its side ahead of the camera.
constexpr float kLead = 0.3f;
/// Far enough for the tallest tower under a low sun.
constexpr float kMetresTowardsSun = 300;
constexpr float kMetresBeyond = 200;
/// Keeps a surface from shadowing itself.
constexpr float kOffsetPixels = 2.2f;

}  // namespace

Shadows ShadowPass::Run(const View& view, Vec3 towardsSun, const Quality& quality,
                        float lowestReceiver) {
    const View sun = AimSun(view, towardsSun, quality);
    casters.GatherShadowCasters(sun, view, lowestReceiver);

    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    if (size != quality.shadowPixels) Resize(quality.shadowPixels);
    gpu.Begin(IVec2{size}, kClear);
    gpu.SetDepth(Gpu::Depth::TestAndWrite);
    gpu.SetDepthOffset(kOffsetPixels);
    const Graphics::Statistics before = gpu.statistics;
    for (const Draw& draw : casters.Draws()) Submit(draw, sun);
    gpu.statistics.shadowDraws += gpu.statistics.draws - before.draws;
    gpu.statistics.shadowTriangles += gpu.statistics.triangles - before.triangles;

    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f});
    return {sun, clipToMap * sun.OffsetToClip(), 1.0f / static_cast<float>(size),
            quality.shadowTaps};
}

View ShadowPass::AimSun(const View& view, Vec3 towardsSun, const Quality& quality) {
    const Quat rotation = LookRotation(-towardsSun);
    const float side = quality.shadowMetres;
    const float texel = side / static_cast<float>(quality.shadowPixels);
    const Vec3 wanted = view.Eye().position + view.Forward() * (side * kLead);
    // The map moves by whole texels only, or the edges of shadows would crawl.
    centre += rotation * (glm::round(Inverse(rotation) * (wanted - centre) / texel) * texel);
    return {{centre + towardsSun * kMetresTowardsSun, rotation},
            {side, side, kMetresTowardsSun + kMetresBeyond}};
}

void ShadowPass::Resize(int pixels) {
    size = pixels;
    glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Submit(const Draw& draw, const View& sun) {
    const Material& material = *draw.material;
    const bool cutout = material.blend == Material::Blend::Cutout && material.texture;
    const Shader& shader =
        gpu.Use({.textured = cutout, .skinned = draw.boneCount > 0, .cutout = cutout});
    if (cutout) {
        gpu.textures.Get(material.texture).Bind(Quality::Current().filter);
        shader.sideLight.Set(Vec4{1});
        shader.uvOffset.Set(material.textureOffset);
    }
    const Placement placement{casters, draw, sun.Eye().position};
    placement.Apply(shader, sun.OffsetToClip());
    gpu.SetFaces(placement.VisibleFaces(material));
    gpu.Draw(gpu.meshes.Get(*draw.mesh), 0, draw.indexCount);
}

}  // namespace platform
