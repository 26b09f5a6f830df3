/*
 * Collects debug lines and faces in world space, in lists that the world's one `Gizmos` holds.
 * Spheres and boxes are cut into four-cornered faces, and `AddFace` moves these into world space,
 * then stores them whole or passes their edges to `Line`.
 */
#include "platform/render/Gizmos.h"

namespace platform {
namespace {

constexpr int kSphereSectors = 12;
constexpr int kSphereBands = 6;

Vec3 OnUnitSphere(int sector, int band) {
    // Bands run from pitch -90 to 90 in steps of 30 degrees, sectors round the circle in steps of
    // 30.
    return Euler(180.0f * band / kSphereBands - 90, 360.0f * sector / kSphereSectors, 0) * kForward;
}

}  // namespace

Gizmos::Gizmos() {
    // Emptied at the input stage, so what is drawn later in the frame stays until the next one.
    RunAt(Stage::Input, [this] {
        segments.clear();
        faces.clear();
    });
}

void Gizmos::Line(Vec3 from, Vec3 to, Color color) {
    if (World::GizmosOn()) World::Use<Gizmos>().segments.push_back({from, to, color});
}

void Gizmos::Sphere(Vec3 centre, float radius, Color color, Style style, const Mat4& transform) {
    if (!World::GizmosOn()) return;
    const auto at = [&](int sector, int band) {
        return centre + OnUnitSphere(sector, band) * radius;
    };
    for (int band = 0; band < kSphereBands; ++band) {
        for (int sector = 0; sector < kSphereSectors; ++sector) {
            // In the first and last bands two corners meet at a pole, which leaves a triangle.
            AddFace({{at(sector, band), at(sector, band + 1), at(sector + 1, band + 1),
                      at(sector + 1, band)},
                     color},
                    style, transform);
        }
    }
}

void Gizmos::Box(Vec3 centre, Vec3 size, Color color, Style style, const Mat4& transform) {
    if (!World::GizmosOn()) return;
    const std::array halves{kRight * size.x * 0.5f, kUp * size.y * 0.5f, kForward * size.z * 0.5f};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 middle = centre + halves[axis] * side;
            // Flipping `u` with the side reverses the corner order, so opposite faces wind alike
            // when seen from outside.
            const Vec3 u = halves[(axis + 1) % 3] * side;
            const Vec3 v = halves[(axis + 2) % 3];
            AddFace({{middle - u - v, middle + u - v, middle + u + v, middle - u + v}, color},
                    style, transform);
        }
    }
}

void Gizmos::AddFace(Face face, Style style, const Mat4& transform) {
    for (Vec3& corner : face.corners) corner = Vec3{transform * Vec4{corner, 1}};
    if (style == Style::Solid) {
        World::Use<Gizmos>().faces.push_back(face);
        return;
    }
    for (int i = 0; i < 4; ++i) Line(face.corners[i], face.corners[(i + 1) % 4], face.color);
}

}  // namespace platform
