/*
 * Keeps the depth of casters that stand still in a buffer of its own, copies it into the map that
 * shaders read, and draws the moving casters over it. Run aims the sun's view, sorts the casters,
 * redraws the still depth if the aim, the size or the still casters changed, restores the map and
 * then draws what moves. The aim, kept, covered and restless carry over between runs; the still
 * depth holds good only for the aim and the casters it was drawn with.
 */
#include "platform/render/gl/ShadowPass.h"

#include <glm/ext/matrix_transform.hpp>

#include <unordered_map>

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Placement.h"
#include "platform/render/gl/Quality.h"
#include "platform/render/view/RenderScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// The map's centre lies this share of its side ahead of the camera.
constexpr float kLead = 0.3f;
/// Far enough for the tallest tower under a low sun.
constexpr float kMetresTowardsSun = 300;
constexpr float kMetresBeyond = 200;
/// Keeps a surface from shadowing itself.
constexpr float kOffsetPixels = 2.2f;
/// Renderers that have come and gone are forgotten past this many restless ones.
constexpr std::size_t kMostRestless = 4096;

}  // namespace

// The version tells of a mesh changed in place, and the bounds stand for the transform. They are
// compared without tolerance, so the slightest change in them counts.
bool ShadowPass::Still::SameAs(const Still& other) const {
    return renderer == other.renderer && drawn == other.drawn && version == other.version &&
           material == other.material && bounds.min == other.bounds.min &&
           bounds.max == other.bounds.max;
}

Shadows ShadowPass::Run(const View& view, Vec3 towardsSun, const Quality& quality,
                        float lowestReceiver, LayerMask stillLayers) {
    bool fresh = Aim(view, towardsSun, quality);
    const View sun = Sun();
    Gather(sun, view, lowestReceiver, stillLayers);
    // Compared in order, so a caster that came, went or changed its place in the list also calls
    // for a redraw.
    if (!std::ranges::equal(stillNow, kept,
                            [](const Still& a, const Still& b) { return a.SameAs(b); })) {
        fresh = false;
        // Gathering again moves the newly restless from the still list to the moving one before
        // the map is drawn. Their next moves then cost no redraw.
        if (NoticeRestless()) Gather(sun, view, lowestReceiver, stillLayers);
    }

    const Graphics::Statistics before = gpu.statistics;
    // The same extra step that Aim adds to the side in metres, so that a texel keeps its size.
    const int pixels = quality.shadowPixels + quality.shadowPixels / kStepsToSide;
    if (size != pixels) {
        Resize(pixels);
        fresh = false;
    }
    if (!fresh) DrawStill(sun);

    // Must follow DrawStill, whose result it copies: all of it after a redraw, otherwise just the
    // patches that moving casters covered in the last run.
    Restore(!fresh);
    // After a copy the read and draw bindings differ; this brings both back to the map.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size, size);
    gpu.SetDepthOffset(kOffsetPixels);
    for (const Draw& draw : moving.Draws()) {
        Submit(moving, draw, sun);
        Cover(sun, draw.bounds);
    }
    gpu.statistics.shadowDraws += gpu.statistics.draws - before.draws;
    gpu.statistics.shadowTriangles += gpu.statistics.triangles - before.triangles;

    // Clip space runs from -1 to 1 but the map's coordinates and depth from 0 to 1: halving and
    // adding 0.5 takes -1 to 0 and 1 to 1.
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f});
    return {sun, clipToMap * sun.OffsetToClip(), 1.0f / static_cast<float>(size),
            quality.shadowTaps};
}

bool ShadowPass::Aim(const View& view, Vec3 towardsSun, const Quality& quality) {
    const float texel = quality.shadowMetres / static_cast<float>(quality.shadowPixels);
    const int stepTexels = quality.shadowPixels / kStepsToSide;
    // One step larger than asked, so that the map holds the asked area wherever the grid puts it.
    const float wantedSide = texel * static_cast<float>(quality.shadowPixels + stepTexels);
    // The sun may drift by up to kSunStepDegrees before the map turns with it. Until then the old
    // rotation stays, or the kept depth would no longer fit.
    bool fresh = side == wantedSide && Angle(rotation * kForward, -towardsSun) <= kSunStepDegrees;
    if (!fresh) rotation = LookRotation(-towardsSun);
    side = wantedSide;
    const float step = texel * static_cast<float>(stepTexels);
    const Vec3 wanted = view.Eye().position + view.Forward() * (quality.shadowMetres * kLead);
    // Snaps the centre to a grid along the sun's own axes, so that the kept depth serves until the
    // camera has gone far enough. With steps of 10 m, 13 becomes 10 and 17 becomes 20. That is off
    // by at most half a step, which the extra step of side makes up for.
    const Vec3 snapped = rotation * (glm::round(Inverse(rotation) * wanted / step) * step);
    fresh = fresh && snapped == centre;
    centre = snapped;
    return fresh;
}

// The eye stands 300 m from the centre towards the sun and sees 500 m, which leaves 200 m beyond
// the centre.
View ShadowPass::Sun() const {
    return {{centre - rotation * kForward * kMetresTowardsSun, rotation},
            {side, side, kMetresTowardsSun + kMetresBeyond}};
}

void ShadowPass::Gather(const View& sun, const View& view, float lowestReceiver,
                        LayerMask stillLayers) {
    moving.Clear();
    stillNow.clear();
    const Vec3 shadowWay = sun.Forward();
    // The shadow of a point runs down the sun's rays until it falls below every receiver, or out
    // of the sun's depth.
    const float steepness = std::max(-shadowWay.y, 0.0f);
    // Stretches a caster's box along the rays. With a steepness of 0.5, a top 20 m above the
    // lowest receiver throws its shadow 40 m. Under a level sun the comparison fails for such a
    // drop, which avoids the division and takes the whole reach; a caster wholly below the
    // receivers gets a length of 0.
    const auto shadowOf = [&](Bounds bounds) {
        const float drop = bounds.max.y - lowestReceiver;
        const float length = std::clamp(
            steepness * sun.Reach() > drop ? drop / steepness : sun.Reach(), 0.0f, sun.Reach());
        bounds.Include(bounds.min + shadowWay * length);
        bounds.Include(bounds.max + shadowWay * length);
        return bounds;
    };
    for (const Renderer* renderer : RenderScene::Current().Renderers()) {
        const MeshRenderer* meshRenderer = renderer->castsShadows ? renderer->AsMesh() : nullptr;
        const Material* material = renderer->SharedMaterial().get();
        const int layer = renderer->Owner().Layer();
        if (!meshRenderer || !material || !view.HasLayer(layer)) continue;
        if (material->backdrop || material->decal || material->IsBlended()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!sun.InFrustum(bounds) || !view.InDrawRange(*renderer, bounds)) continue;
        // Cast by the mesh that the view draws, so that a shadow fits its caster.
        const MeshPtr& mesh = meshRenderer->MeshFor(view, bounds);
        // A skinned mesh can change shape with its bones, so it counts as moving even at rest.
        if (InMask(layer, stillLayers) && mesh->skin.empty() && !restless.contains(renderer)) {
            // The kept map must serve whichever way the camera turns.
            stillNow.push_back({meshRenderer, &mesh, mesh.get(), mesh->version, material, bounds});
        } else if (view.InFrustum(shadowOf(bounds))) {
            // These are drawn anew on each run, so one whose shadow falls outside the camera's
            // view can be left out.
            moving.AddCaster(*meshRenderer, mesh, bounds);
        }
    }
}

bool ShadowPass::NoticeRestless() {
    std::unordered_map<const Renderer*, const Still*> before;
    // A renderer in kept may be gone by now, so its pointers are only compared here and not
    // followed.
    for (const Still& caster : kept) before.emplace(caster.renderer, &caster);
    // Forgetting all of them is cheap, since one that still moves is noticed again at its next
    // move.
    if (restless.size() > kMostRestless) restless.clear();
    bool any = false;
    for (const Still& caster : stillNow) {
        const auto found = before.find(caster.renderer);
        if (found == before.end()) continue;
        const Still& was = *found->second;
        // A new mesh, version or material is drawn once; a move means it will move again.
        if (was.drawn == caster.drawn && was.version == caster.version &&
            was.material == caster.material && !was.SameAs(caster)) {
            restless.insert(caster.renderer);
            any = true;
        }
    }
    return any;
}

void ShadowPass::Resize(int pixels) {
    size = pixels;
    glBindRenderbuffer(GL_RENDERBUFFER, stillDepth);
    // A depth blit needs the same format on both sides, so this one and the texture's below must
    // change together.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size, size);
    glBindFramebuffer(GL_FRAMEBUFFER, stillFrame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stillDepth);

    glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // The default filter expects mipmaps, which this texture has none of.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a read through sampler2DShadow return the outcome of a depth comparison instead of the
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Other code binds pictures to the first unit; left on the shadow unit, such a bind would
    // replace the map.
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::DrawStill(const View& sun) {
    glBindFramebuffer(GL_FRAMEBUFFER, stillFrame);
    gpu.Begin(IVec2{size}, kClear);
    gpu.SetDepth(Gpu::Depth::TestAndWrite);
    gpu.SetDepthOffset(kOffsetPixels);
    still.Clear();
    for (const Still& caster : stillNow)
        still.AddCaster(*caster.renderer, *caster.mesh, caster.bounds);
    for (const Draw& draw : still.Draws()) Submit(still, draw, sun);
    kept = stillNow;
    ++gpu.statistics.stillShadowMaps;
}

void ShadowPass::Restore(bool all) {
    if (kept.empty()) {
        // Nothing stands still: clearing is cheaper than copying an empty map.
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        gpu.Begin(IVec2{size}, kClear);
        covered.clear();
        return;
    }
    // After a redraw the earlier patches no longer matter, and one patch of the whole map takes
    // their place.
    if (all) covered.assign(1, {IVec2{0}, IVec2{size}});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    // A copy writes depth only while it may be written.
    gpu.SetDepth(Gpu::Depth::TestAndWrite);
    for (const auto& [min, max] : covered) {
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    // From here on the list collects the patches of this run, for the next one to restore.
    covered.clear();
}

void ShadowPass::Cover(const View& sun, const Bounds& bounds) {
    // The sun's view is orthographic, so the corners of the box bound what it covers.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    // The bits of the number choose the sides: corner 5 is the largest x, the smallest y and the
    // largest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                         corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 clip{sun.OffsetToClip() * Vec4{point - sun.Eye().position, 1}};
        low = glm::min(low, clip);
        high = glm::max(high, clip);
    }
    // Takes clip space to pixels: in a map of 1000, a low of -0.5 becomes 250, and 249 with the
    // spare pixel.
    const float half = static_cast<float>(size) / 2;
    // A pixel to spare on each side, for the rasteriser's rounding.
    Patch patch{glm::clamp(IVec2{glm::floor((low + 1.0f) * half)} - 1, 0, size),
                glm::clamp(IVec2{glm::ceil((high + 1.0f) * half)} + 1, 0, size)};
    // Clamping leaves nothing of a box that lies beside the map.
    if (patch.min.x >= patch.max.x || patch.min.y >= patch.max.y) return;
    // Patches that overlap are copied as one.
    for (auto it = covered.begin(); it != covered.end();) {
        // Patches that merely touch also merge. Any overlap that remains costs only time, as
        // copying the same depth twice changes nothing.
        if (glm::any(glm::lessThan(patch.max, it->min)) ||
            glm::any(glm::lessThan(it->max, patch.min))) {
            ++it;
            continue;
        }
        patch = {glm::min(patch.min, it->min), glm::max(patch.max, it->max)};
        it = covered.erase(it);
    }
    covered.push_back(patch);
}

void ShadowPass::Submit(const DrawList& list, const Draw& draw, const View& sun) {
    const Material& material = *draw.material;
    // Only a cutout's holes need the picture, to let the sun through. The rest write their depth
    // with the plainest variant.
    const bool cutout = material.blend == Material::Blend::Cutout && material.texture;
    const Shader& shader =
        gpu.Use({.textured = cutout, .skinned = draw.boneCount > 0, .cutout = cutout});
    if (cutout) {
        gpu.textures.Get(material.texture).Bind(Quality::Current().filter);
        // Leaves the alpha test to the vertex colour and the picture. Haze needs no value, since
        // the frame holds depth alone.
        shader.sideLight.Set(Vec4{1});
        shader.uvOffset.Set(material.textureOffset);
    }
    const Placement placement{list, draw, sun.Eye().position};
    placement.Apply(shader, sun.OffsetToClip());
    gpu.SetFaces(placement.VisibleFaces(material));
    gpu.Draw(gpu.meshes.Get(*draw.mesh), 0, draw.indexCount);
}

}  // namespace platform
