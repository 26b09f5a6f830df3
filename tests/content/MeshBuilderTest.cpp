/*
 * Measures solids from the mesh builder by signed volume, so that one number shows up a wrong
 * size, a missing face or a face turned inwards. One builder serves all the measurements in turn:
 * whatever a Finish left behind would add to the next volume.
 */
#include <gtest/gtest.h>

#include "content/art/MeshBuilder.h"

namespace content {
namespace {

/// Positive, and right, only for a closed solid whose faces all look outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GE(Dot(a.normal, Cross(b - a.position, c - a.position)), 0);
        // The origin and the triangle span a tetrahedron of this signed volume; faces that look
        // towards the origin subtract, so a closed solid keeps its volume wherever it stands.
        volume += Dot(a.position, Cross(b, c)) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    const Vec3 at{3, 4, 5};
    MeshBuilder builder;
    EXPECT_NEAR(Volume(*builder.Box(at, {1, 2, 3}).Finish()), 6, 0.01);
    // The bevel cuts a prism of 0.1 * 0.1 / 2 along 24 units of edge: 6 - 0.12 = 5.88.
    EXPECT_NEAR(Volume(*builder.BevelledBox(at, {1, 2, 3}, 0.1f).Finish()), 5.88, 0.02);
    EXPECT_NEAR(Volume(*builder.Cylinder(at, at + kRight * 3.f, 1, 0, 64).Finish()), kPi, 0.02);
    EXPECT_NEAR(Volume(*builder.Ellipsoid(at, {1, 1, 3}, 64, 32).Finish()), 4 * kPi, 0.1);
    EXPECT_NEAR(
        Volume(*builder.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2).Finish()), 6,
        0.01);
    // The scale mirrors x and doubles z, so the unit box comes to 2; if its winding were left
    // mirrored, the result would be -2.
    EXPECT_NEAR(Volume(*builder.Push(at, kNoRotation, {-1, 1, 2}).Box(at, Vec3{1}).Finish()), 2,
                0.01);
}

}  // namespace
}  // namespace content
