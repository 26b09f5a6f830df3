#pragma once

#include <array>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/scene/World.h"

namespace platform {

/// Lines and shapes for the developer, which screen cameras show for one frame. The calls do
/// nothing unless the world has gizmos on. A shape is given in the space that `transform` leads
/// out of.
class Gizmos : public System {
public:
    enum class Style { Wire, Solid };

    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    struct Face {
        std::array<Vec3, 4> corners;
        Color color;
    };

    Gizmos();

    static void Line(Vec3 from, Vec3 to, Color color);
    static void Sphere(Vec3 centre, float radius, Color color, Style style = Style::Solid,
                       const Mat4& transform = Mat4{1});
    static void Box(Vec3 centre, Vec3 size, Color color, Style style = Style::Solid,
                    const Mat4& transform = Mat4{1});

    /// What this frame has drawn so far, in world space.
    static const std::vector<Segment>& Segments() { return World::Use<Gizmos>().segments; }
    static const std::vector<Face>& Faces() { return World::Use<Gizmos>().faces; }

private:
    static void AddFace(Face face, Style style, const Mat4& transform);

    std::vector<Segment> segments;
    std::vector<Face> faces;
};

}  // namespace platform
