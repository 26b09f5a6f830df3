#pragma once

#include "content/art/MeshBuilder.h"

namespace content {

/// Models gear from its side view, in centimetres: points are (forward, up).
class Gunsmith {
public:
    Gunsmith() { builder.Push(Vec3{0}, kNoRotation, Vec3{kMetresPerUnit}); }

    static Vec3 InMetres(Vec2 point) { return Vec3{0, point.y, point.x} * kMetresPerUnit; }

    /// A bevelled block between two opposite corners, `side` off the middle.
    Gunsmith& Block(Color color, Vec2 from, Vec2 to, float width, float side = 0);
    /// A plate with any outline.
    Gunsmith& Plate(Color color, std::vector<Vec2> outline, float width);
    Gunsmith& Rod(Color color, Vec2 from, Vec2 to, float radius, float side = 0);
    /// Round about a level axis at `height`, through (forward, radius) points from the rear on.
    Gunsmith& Turned(Color color, float height, const std::vector<Vec2>& profile);
    /// A barrel with a dark bore at its front.
    Gunsmith& Barrel(Color color, float from, float to, float height, float radius);
    /// The raked grip that the right hand closes on, with its trigger and guard.
    Gunsmith& Grip(Color color);

    MeshBuilder& Builder() { return builder; }
    MeshPtr Finish() { return builder.Finish(); }

private:
    static constexpr float kMetresPerUnit = 0.01f;

    MeshBuilder builder;
};

}  // namespace content
