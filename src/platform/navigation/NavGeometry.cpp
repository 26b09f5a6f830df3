/*
 * Collects the solids for a navigation bake as world-space triangles with their bounds. Boxes,
 * meshes and gathered colliders all end in AddShape, which turns each shape into corners and moves
 * them to their pose.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"

namespace platform {
namespace {

// Gives 36 corners: two triangles for each of six faces. `u` changes sign with `side`, so u × v
// points outwards on both faces of an axis and all triangles wind the same way. With half extents
// of (1, 2, 3), the first corner on the +x face is (1, -2, -3).
std::vector<Vec3> BoxCorners(Vec3 half) {
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out{0}, u{0}, v{0};
            out[axis] = side;
            u[(axis + 1) % 3] = side;
            v[(axis + 2) % 3] = 1;
            for (const Vec3& corner : {-u - v, u - v, u + v, -u - v, u + v, v - u}) {
                corners.push_back((out + corner) * half);
            }
        }
    }
    return corners;
}

bool IsScenery(const Collider& collider, LayerMask layers) {
    // A collider with a body may move, while a finished bake stays as it is.
    return collider.IsEnabled() && !collider.IsTrigger() &&
           InMask(collider.Owner().Layer(), layers) && !collider.AttachedBody();
}

}  // namespace

void NavGeometry::AddBox(const Pose& pose, Vec3 size, NavArea area) {
    AddShape(pose, {.halfExtents = size * 0.5f}, area);
}

void NavGeometry::AddMesh(const Pose& pose, MeshPtr mesh, NavArea area) {
    AddShape(pose, {.kind = Shape::Kind::Mesh, .mesh = std::move(mesh)}, area);
}

void NavGeometry::AddShape(const Pose& pose, const Shape& shape, NavArea area) {
    const bool isMesh = shape.kind == Shape::Kind::Mesh;
    Solid solid{.corners = isMesh ? shape.MeshCorners() : BoxCorners(shape.halfExtents),
                .area = area};
    for (Vec3& corner : solid.corners) {
        corner = pose.position + pose.rotation * corner;
        // The bounds are taken from the turned corners, so they fit the solid as it stands in the
        // world.
        solid.bounds.Include(corner);
    }
    // A mesh without triangles adds nothing, so no solid ever has empty bounds.
    if (!solid.corners.empty()) solids.push_back(std::move(solid));
}

void NavGeometry::Gather(const Object& root, LayerMask layers) {
    // Only the root's own switch is asked, so a root under a dormant parent is still gathered.
    if (!root.IsActiveSelf()) return;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        if (!IsScenery(*collider, layers)) continue;
        const Ref<NavSurface> surface = collider->Owner().GetInParents<NavSurface>();
        AddShape(collider->WorldPose(), collider->ScaledShape(),
                 surface ? surface->area : NavArea::Pavement);
    }
}

void NavGeometry::Gather(LayerMask layers) {
    for (const Object* root : Scenes::Roots()) Gather(*root, layers);
}

}  // namespace platform
