/*
 * Derives world bounds and scaled mesh triangles from a shape's measures.
 */
#include "platform/physics/Shape.h"

namespace platform {

Bounds Shape::BoundsAt(const Pose& pose) const {
    if (IsRound()) {
        // Half the segment between the cap centres; zero for a sphere. Radius 0.5 and half extents
        // (0.5, 1, 0.5) give (0, 0.5, 0), and upright bounds of 1 by 2 by 1.
        const Vec3 spine = pose.rotation * (halfExtents - radius);
        return Bounds::Around(pose.position, 2.0f * (glm::abs(spine) + radius));
    }
    Mat4 transform = glm::mat4_cast(pose.rotation);
    transform[3] = Vec4{pose.position, 1};
    if (kind == Kind::Box) return Bounds{-halfExtents, halfExtents}.Transformed(transform);
    if (!mesh || mesh->bounds.IsEmpty()) return {pose.position, pose.position};
    return mesh->bounds.Transformed(glm::scale(transform, meshScale));
}

std::vector<Vec3> Shape::MeshCorners() const {
    if (!mesh) return {};
    std::vector<Vec3> corners;
    corners.reserve(mesh->indices.size());
    for (const std::uint32_t index : mesh->indices) {
        corners.push_back(mesh->vertices[index].position * meshScale);
    }
    // An odd number of mirrored axes flips the winding; reversing the list turns each triangle
    // back.
    if (meshScale.x * meshScale.y * meshScale.z < 0) std::ranges::reverse(corners);
    return corners;
}

}  // namespace platform
