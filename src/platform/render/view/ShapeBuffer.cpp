/*
 * Appends quads and bands to one growing mesh in world space. The adders push their vertices first
 * and then call IndexQuad, which joins the latest four into two triangles.
 */
#include "platform/render/view/ShapeBuffer.h"

#include "platform/render/view/View.h"

namespace platform {

void ShapeBuffer::Clear() {
    mesh.vertices.clear();
    mesh.indices.clear();
}

void ShapeBuffer::AddQuad(const std::array<Vec3, 4>& corners, Color color, const Rect& uv) {
    const Rgba8 bytes = ToBytes(color);
    const std::array<Vec2, 4> uvs{uv.min, Vec2{uv.min.x, uv.max.y}, uv.max,
                                  Vec2{uv.max.x, uv.min.y}};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], kUp, uvs[i], bytes});
    IndexQuad({0, 1, 2, 3});
}

void ShapeBuffer::AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, const Rect& uv) {
    AddQuad({centre - halfRight - halfUp, centre - halfRight + halfUp, centre + halfRight + halfUp,
             centre + halfRight - halfUp},
            color, uv);
}

void ShapeBuffer::AddGlow(const View& view, Vec3 centre, float size, Color color) {
    const float radius = size / 2;
    // Half the depth is the limit, so that a glow close to the eye is not moved past it: with a
    // size of 2 m at a depth of 1 m, it moves 0.5 m instead of 1 m.
    const float lead = std::min(radius, view.DepthOf(centre) / 2);
    AddQuad(centre + view.TowardsEye(centre) * lead, view.Right() * radius, view.Up() * radius,
            color);
}

void ShapeBuffer::AddRib(const Rib& rib, bool joined) {
    const Rgba8 bytes = ToBytes(rib.color);
    mesh.vertices.push_back({rib.centre - rib.halfSpan, kUp, {rib.u, 0}, bytes});
    mesh.vertices.push_back({rib.centre + rib.halfSpan, kUp, {rib.u, 1}, bytes});
    // The previous rib's two vertices must be the latest before this one's. Both ribs run the same
    // way across the band, so the outline is 0, 1, 3, 2; counting straight on would cross it over.
    if (joined) IndexQuad({0, 1, 3, 2});
}

void ShapeBuffer::IndexQuad(const std::array<std::uint32_t, 4>& clockwise) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size() - 4);
    // With 8 vertices in the mesh, the order 0, 1, 3, 2 gives the triangles 4, 5, 7 and 4, 7, 6.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + clockwise[corner]);
}

}  // namespace platform
