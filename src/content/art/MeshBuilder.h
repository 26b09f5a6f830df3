#pragma once

#include <span>
#include <vector>

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// Models a mesh from simple solids. Each takes the colour, texture area and frame that were last
/// set. Pure: any thread may use a builder of its own.
class MeshBuilder {
public:
    enum class Shading { Flat, Smooth };
    enum class Ends { Open, Capped };

    /// One cross-section of a lofted solid.
    using Ring = std::vector<Vec3>;

    MeshBuilder& Paint(Color value);
    /// The part of the texture that each following face, or each whole loft, is stretched over.
    MeshBuilder& Map(Rect area);

    /// What follows is modelled in this frame, within the current one, until `Pop`.
    MeshBuilder& Push(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1});
    MeshBuilder& Pop();

    /// Corners run clockwise as seen from the front.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A flat, convex face.
    MeshBuilder& Polygon(std::span<const Vec3> corners);

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    /// A box with every edge cut off.
    MeshBuilder& BevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// A capped tube between two points; a radius of 0 makes a cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                          Shading shading = Shading::Smooth);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides, int bands,
                           Shading shading = Shading::Smooth);
    /// Turns a profile of (radius, height) points, from the bottom up, about the y axis.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides,
                       Shading shading = Shading::Smooth);
    /// A side view of (z, y) points, which need not be convex, given `width` along x about x = 0.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float width);
    /// A skin over rings with equal numbers of points. With the rings stacked upwards, each runs
    /// from +x towards +z; u goes round them and v along.
    MeshBuilder& Loft(std::span<const Ring> rings, Shading shading, Ends ends = Ends::Capped);
    /// Another mesh with its own texture coordinates, its colours multiplied by the current one.
    MeshBuilder& Append(const Mesh& other);

    /// A level ellipse, in the order that Loft expects.
    static Ring Oval(Vec3 centre, Vec2 radii, int sides);

    /// The mesh so far, for shading or skinning vertex by vertex.
    Mesh& Draft() { return mesh; }
    bool IsEmpty() const { return mesh.indices.empty(); }
    /// Hands the mesh over and starts a new one.
    MeshPtr Finish();

private:
    struct Frame {
        Mat4 points{1};
        glm::mat3 normals{1};
        bool mirrored = false;
    };

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 share);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFace(std::span<const Vec3> corners, std::span<const Vec2> shares);
    void AddFlatSkin(std::span<const Ring> rings);
    void AddSmoothSkin(std::span<const Ring> rings);

    Mesh mesh;
    Color color = kWhite;
    Rect uv{{0, 0}, {1, 1}};
    std::vector<Frame> frames{Frame{}};
};

}  // namespace content
