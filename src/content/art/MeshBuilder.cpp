/*
 * Builds a mesh out of primitives that end in AddFace for flat faces, AddSmoothSkin for rounded
 * ones, or Append for a finished mesh. Box goes through Quad, while round shapes become a stack of
 * rings that Loft joins into a skin. Everything passes AddVertex and AddTriangle, which apply the
 * top frame of a stack and the current paint, so Push, Paint and Map affect just what is added
 * after them. Corners are ordered so that FaceNormal points outwards. Finish hands the mesh over
 * and leaves an empty one.
 */
#include "content/art/MeshBuilder.h"

#include <array>

namespace content {
namespace {

constexpr std::array<Vec2, 4> kQuadShares{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};

/// Holds for faces that are slightly bent or have a repeated corner. Zero for no area.
Vec3 FaceNormal(std::span<const Vec3> corners) {
    // Adds the cross products of a fan from corner 0. Each is as long as twice its triangle's
    // area, so a repeated corner adds nothing. The square (0,0,0), (0,1,0), (1,1,0), (1,0,0) sums
    // to (0,0,-2), which gives the normal (0,0,-1).
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum == Vec3{0} ? sum : glm::normalize(sum);
}

std::array<Vec3, 4> SkinQuad(std::span<const MeshBuilder::Ring> rings, std::size_t ring,
                             std::size_t side) {
    // The last side wraps round to point 0. All rings of a skin need the same number of points.
    const std::size_t next = (side + 1) % rings[ring].size();
    return {rings[ring][side], rings[ring + 1][side], rings[ring + 1][next], rings[ring][next]};
}

Vec2 SkinShare(std::span<const MeshBuilder::Ring> rings, std::size_t ring, std::size_t side) {
    // Needs two rings or more. With 8 sides and 4 rings, side 2 of ring 1 is at (0.25, 0.33);
    // `side` may equal the number of sides, which gives 1.
    return Vec2{side, ring} / Vec2{rings[0].size(), rings.size() - 1};
}

/// Positive when the three points turn anticlockwise.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, one convex corner at a time.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` counts the corners refused in a row. After a full round without a cut the loop
    // ends, so an outline that crosses itself cannot hang it, but may stay partly uncut.
    for (std::size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        i %= outline.size();
        const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % outline.size()];
        const auto isInside = [&](Vec2 p) {
            // Corners are told apart by value, so a repeated point does not block its own cut. A
            // point on an edge counts as inside.
            return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                   Turning(c, a, p) >= 0;
        };
        // In the L of (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), the corner (1,1) turns by -1 and
        // is refused as hollow. The corner (0,0) must wait too, as (1,1) lies on its cut from
        // (2,0) to (0,2).
        if (Turning(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color value) {
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::Map(Rect area) {
    uv = area;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale) {
    // A point is scaled, then rotated, then moved, and only then goes through the enclosing frame.
    const Mat4 points =
        frames.back().points *
        glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation), scale);
    const glm::mat3 axes{points};
    // The inverse transpose keeps normals at right angles to stretched faces: scale (2,1,1) turns
    // (1,1,0) into (0.5,1,0). No scale may be 0, or there is no inverse. A negative determinant
    // means a mirror image, whose triangles AddTriangle turns round.
    frames.push_back({points, glm::transpose(glm::inverse(axes)), glm::determinant(axes) < 0});
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // Each Pop needs its Push, because the lowest frame has to stay for AddVertex.
    frames.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFace(std::array{a, b, c}, std::array{Vec2{0, 0}, Vec2{0.5f, 1}, Vec2{1, 0}});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    AddFace(std::array{bottomLeft, topLeft, topRight, bottomRight}, kQuadShares);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
    // All corners take the middle of the mapped area, so the face shows a single spot of the
    // texture.
    AddFace(corners, std::vector(corners.size(), Vec2{0.5f}));
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    // The signs choose a side on each axis: for size (2,4,6), at(1,-1,-1) is the centre plus
    // (1,-2,-3).
    const auto at = [&](float x, float y, float z) { return centre + size * Vec3{x, y, z} * 0.5f; };
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1));
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1));
    Quad(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1));
    Quad(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1));
    Quad(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1));
    return Quad(at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1));
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 outer = size * 0.5f;
    // A bevel over half the size stops at the middle, so the box never turns inside out.
    const Vec3 inner = glm::max(outer - bevel, Vec3{0});
    const auto ring = [&](float y, Vec3 reach) {
        Ring points{{reach.x, y, -inner.z},  {reach.x, y, inner.z},  {inner.x, y, reach.z},
                    {-inner.x, y, reach.z},  {-reach.x, y, inner.z}, {-reach.x, y, -inner.z},
                    {-inner.x, y, -reach.z}, {inner.x, y, -reach.z}};
        for (Vec3& point : points) point += centre;
        return points;
    };
    // For size 2 and bevel 0.25 the rings lie at heights -1, -0.75, 0.75 and 1. The outer two
    // reach only to `inner`, so their eight points fall in pairs on four corners, and the quads at
    // the box's corners become triangles.
    return Loft(std::array{ring(-outer.y, inner), ring(-inner.y, outer), ring(inner.y, outer),
                           ring(outer.y, inner)},
                Shading::Flat);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                                   Shading shading) {
    // The shape is made upright from the origin, and this frame moves its foot to `from` and tips
    // it towards `to`.
    Push(from, FromToRotation(kUp, to - from));
    return Lathe({{fromRadius, 0}, {toRadius, Distance(from, to)}}, sides, shading).Pop();
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides, int bands,
                                    Shading shading) {
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        // The poles get exactly 0, because the sine of a rounded pi is not quite 0. Their points
        // then coincide, and AddTriangle can drop the empty triangles there. With 4 bands the
        // radii are 0, 0.71, 1, 0.71, 0.
        profile.emplace_back(band % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    return Push(centre, kNoRotation, radii).Lathe(profile, sides, shading).Pop();
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Shading shading) {
    std::vector<Ring> rings;
    // x is the radius and y the height. Points run from bottom to top; the other way round, the
    // skin would face inwards.
    for (const Vec2 point : profile) rings.push_back(Oval({0, point.y, 0}, Vec2{point.x}, sides));
    return Loft(rings, shading);
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float width) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turning(outline[0], outline[i - 1], outline[i]);
    // The sum is twice the signed area, negative for a clockwise outline. Triangulate and the
    // order of the corners below both need an anticlockwise one.
    if (area < 0) std::ranges::reverse(outline);

    // The outline's x becomes z, and the width lies along x.
    const auto left = [width](Vec2 point) { return Vec3{-width / 2, point.y, point.x}; };
    const auto right = [width](Vec2 point) { return Vec3{width / 2, point.y, point.x}; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        Quad(right(outline[i]), right(next), left(next), left(outline[i]));
    }
    // The sides may be hollow, where the fan of Polygon would cover ground outside the outline.
    // The right side takes its corners in reverse to face the other way.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        Triangle(left(a), left(b), left(c)).Triangle(right(c), right(b), right(a));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(std::span<const Ring> rings, Shading shading, Ends ends) {
    if (shading == Shading::Flat) {
        AddFlatSkin(rings);
    } else {
        AddSmoothSkin(rings);
    }
    if (ends == Ends::Capped)
        Polygon(rings.front()).Polygon(Ring{rings.back().rbegin(), rings.back().rend()});
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vertex& source : other.vertices) {
        // The vertex takes the current frame, but keeps its own texture coordinates instead of the
        // mapped area, and its colour is multiplied by the paint.
        Vertex& copy = mesh.vertices[AddVertex(source.position, source.normal, Vec2{0})];
        copy.uv = source.uv;
        copy.color = ToBytes(ToColor(source.color) * color);
    }
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1],
                    first + other.indices[i + 2]);
    }
    return *this;
}

MeshBuilder::Ring MeshBuilder::Oval(Vec3 centre, Vec2 radii, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The first point is not repeated at the end: 4 sides give 0, 90, 180 and 270 degrees.
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        ring.push_back(centre + Vec3{std::cos(angle) * radii.x, 0, std::sin(angle) * radii.y});
    }
    return ring;
}

MeshPtr MeshBuilder::Finish() {
    mesh.Commit();
    // Paint, map and frames stay as they are for the next mesh.
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 share) {
    const Frame& frame = frames.back();
    mesh.vertices.push_back({Vec3{frame.points * Vec4{position, 1}},
                             Normalize(frame.normals * normal), uv.min + uv.Size() * share,
                             ToBytes(color)});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto at = [this](std::uint32_t index) { return mesh.vertices[index].position; };
    // Compares exact positions after the frame is applied, so only corners that truly coincide are
    // dropped. Their vertices stay, which keeps the index arithmetic of the callers right.
    if (at(a) == at(b) || at(b) == at(c) || at(c) == at(a)) return;
    // Mirroring reverses the turn of a triangle, and the swap restores it.
    if (frames.back().mirrored) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, std::span<const Vec2> shares) {
    const Vec3 normal = FaceNormal(corners);
    if (normal == Vec3{0}) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) AddVertex(corners[i], normal, shares[i]);
    // A fan from the first corner makes n - 2 triangles out of n corners, and fits convex faces
    // only.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::AddFlatSkin(std::span<const Ring> rings) {
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::size_t side = 0; side < rings[ring].size(); ++side) {
            // Each face has vertices of its own, which keeps the edges hard. `side + 1` is left
            // unwrapped for the texture, so the last face ends at 1 and does not run back to 0.
            AddFace(
                SkinQuad(rings, ring, side),
                std::array{SkinShare(rings, ring, side), SkinShare(rings, ring + 1, side),
                           SkinShare(rings, ring + 1, side + 1), SkinShare(rings, ring, side + 1)});
        }
    }
}

void MeshBuilder::AddSmoothSkin(std::span<const Ring> rings) {
    const std::size_t sides = rings[0].size();
    std::vector<Vec3> normals(rings.size() * sides);
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::size_t side = 0; side < sides; ++side) {
            const Vec3 normal = FaceNormal(SkinQuad(rings, ring, side));
            // Each face adds its unit normal to its four corners, whatever its size; AddVertex
            // normalises the sums.
            for (const std::size_t row : {ring, ring + 1}) {
                normals[row * sides + side] += normal;
                normals[row * sides + (side + 1) % sides] += normal;
            }
        }
    }
    // Each ring repeats its first point, where the texture closes.
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        for (std::size_t side = 0; side <= sides; ++side) {
            const std::uint32_t added =
                AddVertex(rings[ring][side % sides], normals[ring * sides + side % sides],
                          SkinShare(rings, ring, side));
            if (ring == 0 || side == 0) continue;
            // Joins the vertex to its neighbours one side back and one ring back, in the corner
            // order of SkinQuad. With 8 sides the stride is 9, so the skin's vertex 20 closes the
            // triangles 10, 19, 20 and 10, 20, 11.
            AddTriangle(added - stride - 1, added - 1, added);
            AddTriangle(added - stride - 1, added, added - stride);
        }
    }
}

}  // namespace content
