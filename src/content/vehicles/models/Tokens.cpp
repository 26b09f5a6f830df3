/*
 * Cuts the key and spanner pick-ups out of flat plates with shading baked into the vertex colours;
 * each mesh is built on the first call and shared from then on.
 */
#include "content/vehicles/models/Tokens.h"

#include "content/vehicles/models/Finishes.h"

namespace content {
namespace {

/// Cuts the outlines from a plate, and darkens their edges in place of shading.
MeshPtr CutOut(Color color, std::initializer_list<std::vector<Vec2>> outlines) {
    MeshBuilder mesh;
    mesh.Push(Vec3{0}, Euler(30, 0, 0));
    for (const std::vector<Vec2>& outline : outlines) mesh.Extrude(outline, 0.08f);
    // The outlines are extruded along x, so the flat faces have normals near 1 or -1 in x and the
    // edges near 0. The tilt is about x and leaves that untouched.
    for (Vertex& vertex : mesh.Draft().vertices)
        vertex.color = ToBytes(color.Shaded(std::abs(vertex.normal.x) > 0.5f ? 1 : 0.65f));
    return mesh.Finish();
}

}  // namespace

// clang-format off
MeshPtr KeyToken() {
    // An outline cannot hold a hole, so two mirrored halves enclose the one in the bow. The shaft
    // overlaps them slightly, from 0.05 to 0.07.
    static const MeshPtr mesh = CutOut(palette::kCabYellow, {
        {{0, 0.05f}, {0.14f, 0.09f}, {0.2f, 0.23f}, {0.14f, 0.37f}, {0, 0.42f}, {0, 0.32f},
         {0.08f, 0.24f}, {0, 0.16f}},
        {{0, 0.05f}, {-0.14f, 0.09f}, {-0.2f, 0.23f}, {-0.14f, 0.37f}, {0, 0.42f}, {0, 0.32f},
         {-0.08f, 0.24f}, {0, 0.16f}},
        {{-0.04f, 0.07f}, {-0.04f, -0.42f}, {0.17f, -0.42f}, {0.17f, -0.34f}, {0.04f, -0.34f},
         {0.04f, -0.27f}, {0.14f, -0.27f}, {0.14f, -0.19f}, {0.04f, -0.19f}, {0.04f, 0.07f}}});
    return mesh;
}

MeshPtr SpannerToken() {
    static const MeshPtr mesh = CutOut(palette::kChalk, {
        {{-0.06f, -0.38f}, {0, -0.43f}, {0.06f, -0.38f}, {0.06f, 0.08f}, {0.17f, 0.16f},
         {0.19f, 0.3f}, {0.08f, 0.43f}, {0.08f, 0.26f}, {0, 0.21f}, {-0.08f, 0.26f},
         {-0.08f, 0.43f}, {-0.19f, 0.3f}, {-0.17f, 0.16f}, {-0.06f, 0.08f}}});
    return mesh;
}
// clang-format on

}  // namespace content
