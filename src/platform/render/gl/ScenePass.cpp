/*
 * Gathers the lights and draws of one camera, has the shadow map made where quality, sun and
 * camera call for it, and then submits each draw with a shader, state and uniforms chosen from its
 * material. Prepare must come before Run, which reads the view, list, lighting, shadows and shapes
 * that it leaves behind. WarmUp goes through the same SwitchesFor and Dress as Submit, so that it
 * readies the variants that drawing asks for.
 */
#include "platform/render/gl/ScenePass.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/gl/Placement.h"
#include "platform/render/gl/Quality.h"

namespace platform {
namespace {

constexpr float kDecalOffsetPixels = -1.5f;
/// Just inside the far plane, in clip space.
constexpr float kBackdropDepth = 0.999999f;

/// Puts every point at the far end of the depth range.
Mat4 Flattened(Mat4 toClip) {
    // Depth is z / w after the divide, so a z row of 0.999999 times the w row gives 0.999999 at
    // any distance.
    for (int column = 0; column < 4; ++column) toClip[column].z = toClip[column].w * kBackdropDepth;
    return toClip;
}

}  // namespace

ScenePass::ScenePass(Gpu& gpu) : gpu(gpu), shadowPass(gpu) {
    // Three times the same vertex covers no pixel. The skin weights let the one mesh serve skinned
    // variants too.
    emptyTriangle.Upload(
        Mesh{.vertices = {Vertex{}}, .indices = {0, 0, 0}, .skin = {SkinWeights{}}});
}

void ScenePass::Prepare(const Camera& camera) {
    view.emplace(camera);
    lighting.Gather(*view);
    // An empty value means no shadows to Submit, so the map of an earlier camera must not linger
    // here.
    shadows.reset();
    list.Gather(*view, !camera.target);
    const Quality& quality = Quality::Current();
    if (quality.shadowPixels > 0 && lighting.sunCastsShadows && !camera.target) {
        shadows = shadowPass.Run(*view, lighting.towardsSun, quality, list.LowestLit(),
                                 lighting.sunStillLayers);
        gpu.HandOver();
    }
    if (!list.Shapes().indices.empty()) shapes.Upload(list.Shapes());
}

void ScenePass::Run(const Camera& camera) {
    gpu.Begin(camera.PixelSize(), camera.background);
    for (const Draw& draw : list.Draws()) {
        // A texture cannot be read while it is drawn into.
        if (camera.target && draw.material->texture == camera.target) continue;
        Submit(draw);
    }
}

void ScenePass::WarmUp(Material material, bool skinned) {
    // Each form the driver readies holds memory of its own for as long as it runs.
    const float now = material.emission;
    // A variant depends only on whether emission is above 0, so 0 and 1 stand for both cases.
    // Unless the material glows at times, just the one that agrees with its present emission is
    // drawn: at 0.5, the turn for 0 is skipped.
    for (const float emission : {0.0f, 1.0f}) {
        if (!material.glowsAtTimes && (emission > 0) != (now > 0)) continue;
        material.emission = emission;
        // Without a shadow map both entries are false, so SwitchesFor does not read the taps of an
        // empty value.
        for (const bool shadowed : {false, shadows.has_value()}) {
            Dress(material, SwitchesFor(material, skinned, shadowed));
            gpu.DrawUnseen(emptyTriangle, 0, 3);
        }
    }
}

Shader::Switches ScenePass::SwitchesFor(const Material& material, bool skinned,
                                        bool shadowed) const {
    const bool takesShadows = shadowed && material.lit && !material.backdrop;
    return {.textured = material.texture != nullptr,
            .skinned = skinned,
            .lit = material.lit,
            .cutout = material.blend == Material::Blend::Cutout,
            .emissive = material.blend == Material::Blend::Opaque && material.emission > 0,
            .blended = material.IsBlended(),
            .shadowTaps = takesShadows ? shadows->taps : 0};
}

const Shader& ScenePass::Dress(const Material& material, const Shader::Switches& switches) {
    const Shader& shader = gpu.Use(switches);
    // Blended surfaces and backdrops leave the depth as it is, so they cannot hide what is drawn
    // after them.
    gpu.SetDepth(material.IsBlended() || material.backdrop ? Gpu::Depth::Test
                                                           : Gpu::Depth::TestAndWrite);
    gpu.SetDepthOffset(material.decal ? kDecalOffsetPixels : 0);
    if (switches.textured) {
        gpu.textures.Get(material.texture).Bind(Quality::Current().filter);
        shader.uvOffset.Set(material.textureOffset);
    }
    SetHaze(shader, material);
    if (switches.emissive)
        shader.emission.Set(Vec4{Rgb(material.emissionColor), material.emission});
    if (switches.blended) shader.coverage.Set(material.blend == Material::Blend::Alpha ? 1 : 0);
    return shader;
}

void ScenePass::Submit(const Draw& draw) {
    const Material& material = *draw.material;
    // Shapes, and meshes outside the sun's view, take the variant that reads no shadow map.
    const bool shadowed = shadows && draw.mesh && shadows->sun.InFrustum(draw.bounds);
    const Shader::Switches switches = SwitchesFor(material, draw.boneCount > 0, shadowed);
    const Shader& shader = Dress(material, switches);

    // With the eye at the origin a backdrop keeps its distance as the camera moves: one placed 500
    // away stays 500 away.
    const Vec3 eye = material.backdrop ? Vec3{0} : view->Eye().position;
    const Placement placement{list, draw, eye};
    placement.Apply(shader,
                    material.backdrop ? Flattened(view->OffsetToClip()) : view->OffsetToClip());
    SetLight(shader, draw, placement);
    if (switches.shadowTaps > 0) {
        // ToOffset measures from the camera but offsetToMap from the sun's eye, so the way between
        // the two is added. Along one axis, with the camera at 10 and the sun at 310, a point at
        // 15 has the offset 5, and 5 - 300 = -295 is its offset from the sun.
        const Vec3 sunToEye = eye - shadows->sun.Eye().position;
        shader.toShadow.Set(glm::translate(shadows->offsetToMap, sunToEye) * placement.ToOffset());
        shader.shadowTexel.Set(shadows->texel);
    }
    gpu.SetFaces(placement.VisibleFaces(material));
    gpu.Draw(draw.mesh ? gpu.meshes.Get(*draw.mesh) : shapes, draw.firstIndex, draw.indexCount);
}

void ScenePass::SetLight(const Shader& shader, const Draw& draw, const Placement& placement) const {
    const Material& material = *draw.material;
    const Vec3 color = Rgb(material.color);
    if (!material.lit) {
        shader.sideLight.Set(Vec4{color, material.color.a});
        return;
    }
    // The vertex shader adds skyGain times the cosine towards the sky to this. A sky of 0.8 and a
    // ground of 0.2 give 0.5 here and a gain of 0.3: 0.8 facing up, 0.5 on a wall, 0.2 facing
    // down.
    const Vec3 fromSide =
        (lighting.skyLight + lighting.groundLight) * 0.5f + lighting.LampLightOn(draw.bounds);
    shader.sideLight.Set(Vec4{color * fromSide, material.color.a});
    shader.skyGain.Set(color * (lighting.skyLight - lighting.groundLight) * 0.5f);
    shader.sunLight.Set(color * lighting.sunLight);
    shader.towardsSun.Set(placement.ToOwnDirection(lighting.towardsSun));
    shader.towardsSky.Set(placement.ToOwnDirection(kUp));
}

void ScenePass::SetHaze(const Shader& shader, const Material& material) const {
    if (material.backdrop ? lighting.veil <= 0 : !material.fogged) {
        shader.hazeRamp.Set(Vec2{0});
        return;
    }
    // What only adds light fades to nothing.
    const Vec3 color = material.blend == Material::Blend::Additive ? Vec3{0} : lighting.hazeColor;
    if (material.backdrop) {
        // The ramp is distance times x plus y, so a backdrop gets the same haze all over. An onset
        // of 1 keeps it linear: a veil of 0.3 mixes in 0.3 of the haze, where an onset of 0 would
        // square it to 0.09.
        shader.hazeRamp.Set(Vec2{0, lighting.veil});
        shader.haze.Set(Vec4{color, 1});
    } else {
        shader.hazeRamp.Set(Vec2{lighting.hazePerMetre, 0});
        shader.haze.Set(Vec4{color, lighting.hazeOnset});
    }
}

}  // namespace platform
