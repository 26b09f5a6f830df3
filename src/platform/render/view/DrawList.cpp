/*
 * Turns what a view shows into a list of draws in the order of drawing. Gather nominates each
 * renderer that shows as a candidate, sorts the candidates, and only then appends their meshes and
 * shapes, so that shapes land in the shared buffer in drawing order and neighbours with equal
 * materials can merge. Lamp glows and gizmos are appended after the sorted candidates. The draws
 * hold bare pointers to materials and meshes, so the list must not be used once the scene has
 * changed.
 */
#include "platform/render/view/DrawList.h"

#include <tuple>

#include "platform/render/Gizmos.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/view/RenderScene.h"
#include "platform/render/view/StockMaterials.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// Height over width, up to which a mesh counts as ground.
constexpr float kFlatness = 0.05f;
/// Of two meshes that are about as near, the smaller is likelier to stand in front.
constexpr float kSizePenalty = 0.1f;
constexpr float kGizmoLinePixels = 1.5f;
constexpr float kDarkestGizmoFace = 0.6f;

}  // namespace

void DrawList::Gather(const View& view, bool withGizmos) {
    Clear();
    Bounds bounds;
    for (const Renderer* renderer : RenderScene::Current().Renderers()) {
        if (view.Shows(*renderer, bounds)) Nominate(view, *renderer, bounds);
    }
    // Phase comes first, then order, so a solid of order 1 is drawn after a solid of order 0
    // however near it is. The owner's id settles ties between objects, because the order of
    // Renderers() changes when one is removed.
    std::ranges::sort(candidates, {}, [](const Candidate& c) {
        return std::tuple{c.phase, c.order, c.rank, c.arrival};
    });

    for (const Candidate& candidate : candidates) {
        if (const MeshRenderer* meshRenderer = candidate.renderer->AsMesh()) {
            AddMesh(*meshRenderer, meshRenderer->MeshFor(view, candidate.bounds), candidate.bounds);
            continue;
        }
        // Noted before the shape is appended, since AddShapes takes everything from here to the
        // buffer's end as this renderer's.
        const int firstIndex = shapes.IndexCount();
        candidate.renderer->AppendShape(view, shapes);
        AddShapes(firstIndex, *candidate.renderer->SharedMaterial(), candidate.bounds);
    }
    AddLampGlows(view);
    if (withGizmos) AddGizmos(view);
}

// Shapes have no mesh and are passed over. With nothing lit the result is infinity.
float DrawList::LowestLit() const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const Draw& draw : draws) {
        if (draw.mesh && draw.material->lit) lowest = std::min(lowest, draw.bounds.min.y);
    }
    return lowest;
}

// The first test that fits decides, so a blended decal is Blended and not Decal, and Nominate puts
// it beneath the other blended things.
DrawList::Phase DrawList::PhaseOf(const Material& material, const Bounds& bounds) {
    if (material.backdrop) return Phase::Backdrop;
    if (material.IsBlended()) return Phase::Blended;
    if (material.decal) return Phase::Decal;
    if (material.blend == Material::Blend::Cutout) return Phase::Cutout;
    const Vec3 size = bounds.Size();
    // The narrower side counts: a mesh of 100 by 40 m is ground while it is less than 2 m high.
    // One with no width at all is solid, as its height cannot be below 0.
    return size.y < kFlatness * std::min(size.x, size.z) ? Phase::Ground : Phase::Solid;
}

void DrawList::Clear() {
    candidates.clear();
    draws.clear();
    // Shape draws leave firstTransform at 0, so this entry has to stay in front of the meshes'
    // own.
    transforms.assign(1, Mat4{1});
    shapes.Clear();
}

void DrawList::Nominate(const View& view, const Renderer& renderer, const Bounds& bounds) {
    const Material& material = *renderer.SharedMaterial();
    Candidate candidate{.renderer = &renderer,
                        .bounds = bounds,
                        .phase = PhaseOf(material, bounds),
                        .order = material.order + renderer.sortingOrder,
                        .arrival = renderer.Owner().Id()};
    switch (candidate.phase) {
        // The rank is in metres: a crate 10 m away with a diagonal of 2 m gets 10.2, and so
        // precedes a house 9 m away with a diagonal of 20 m, which gets 11. From inside the bounds
        // the distance is 0 and only the size counts.
        case Phase::Solid:
        case Phase::Cutout:
            // Near things first, so that what they hide is never shaded.
            candidate.rank =
                Distance(bounds.ClosestPoint(view.Eye().position), view.Eye().position) +
                Length(bounds.Size()) * kSizePenalty;
            break;
        case Phase::Ground:
            // Ground hides only lower ground, as land does the sea.
            candidate.rank = -bounds.max.y;
            break;
        // Blending needs far things first: a centre at a depth of 30 m ranks -30, ahead of one at
        // 5 m with -5. Decals take the lowest rank, to lie under the rest of their order.
        case Phase::Blended:
            candidate.rank = material.decal ? std::numeric_limits<float>::lowest()
                                            : -view.DepthOf(bounds.Centre());
            break;
        case Phase::Decal:
        case Phase::Backdrop: break;
    }
    candidates.push_back(candidate);
}

void DrawList::AddMesh(const MeshRenderer& renderer, const MeshPtr& mesh, const Bounds& bounds) {
    // Leaves before any transform is appended, so an empty mesh adds nothing to either list.
    if (mesh->IndexCount() == 0) return;
    const int first = static_cast<int>(transforms.size());
    // With 5 transforms present, a skin of 20 bones gets firstTransform 5 and boneCount 20. A
    // plain mesh keeps a boneCount of 0, though its matrix is appended too.
    const bool skinned = renderer.AppendTransforms(transforms);
    // The draw keeps the address of the caller's MeshPtr and no share in the mesh, so that very
    // pointer must outlive the draw.
    draws.push_back({.material = renderer.SharedMaterial().get(),
                     .mesh = &mesh,
                     .indexCount = mesh->IndexCount(),
                     .firstTransform = first,
                     .boneCount = skinned ? static_cast<int>(transforms.size()) - first : 0,
                     .bounds = bounds});
}

void DrawList::AddShapes(int firstIndex, const Material& material, const Bounds& bounds) {
    const int count = shapes.IndexCount() - firstIndex;
    if (count == 0) return;
    // Materials are compared by value, so equal ones merge across renderers. Shapes are only ever
    // appended, so the last shape draw ends where this piece begins: 6 indices from 0 and 12 more
    // from 6 become one draw of 18. A mesh in between ends the run, as merging across it would
    // change the order.
    if (!draws.empty() && !draws.back().mesh && *draws.back().material == material) {
        draws.back().indexCount += count;
        return;
    }
    draws.push_back(
        {.material = &material, .firstIndex = firstIndex, .indexCount = count, .bounds = bounds});
}

// Additive light sums up the same in any order, so the lamps need no sorting among themselves.
void DrawList::AddLampGlows(const View& view) {
    const int firstIndex = shapes.IndexCount();
    for (const Light* light : RenderScene::Current().lights) {
        if (light->kind != Light::Kind::Point || !view.HasLayer(light->Owner().Layer())) continue;
        const Vec3 position = light->Owner().Position();
        if (light->glowSize > 0 &&
            view.InFrustum(Bounds::Around(position, Vec3{light->glowSize}))) {
            shapes.AddGlow(view, position, light->glowSize,
                           light->color.WithAlpha(light->LampStrength()));
        }
    }
    AddShapes(firstIndex, *World::Use<StockMaterials>().glow, {});
}

void DrawList::AddGizmos(const View& view) {
    const int firstIndex = shapes.IndexCount();
    for (const auto& [corners, color] : Gizmos::Faces()) {
        // The cross product of the diagonals still gives a normal when two neighbouring corners
        // coincide, where that of two edges could vanish.
        const Vec3 normal = Normalize(Cross(corners[2] - corners[0], corners[3] - corners[1]));
        const float facing = Dot(normal, view.TowardsEye(corners[0]));
        // Faces turned away are dropped. The rest run from 0.6 of their colour when seen edge-on
        // to all of it when seen head-on; a facing of 0.5 gives 0.8.
        if (facing > 0) shapes.AddQuad(corners, color.Shaded(Lerp(kDarkestGizmoFace, 1, facing)));
    }
    for (const Gizmos::Segment& segment : Gizmos::Segments()) {
        // Widens the segment at right angles to both itself and the line of sight. Each end is
        // measured at its own depth, so the line stays 1.5 pixels wide along its length: where a
        // pixel covers 0.01 m, the half span is 0.0075 m.
        const auto ribAt = [&](Vec3 point) {
            const Vec3 across = Normalize(Cross(segment.to - segment.from, view.TowardsEye(point)));
            return ShapeBuffer::Rib{
                point, across * (view.PixelSizeAt(point) * kGizmoLinePixels / 2), 0, segment.color};
        };
        shapes.AddRib(ribAt(segment.from), false);
        shapes.AddRib(ribAt(segment.to), true);
    }
    AddShapes(firstIndex, *World::Use<StockMaterials>().plain, {});
}

}  // namespace platform
