/*
 * Turns side-view drawings in centimetres into mesh parts. Each call paints, adds its shape to the
 * one shared builder and returns the same object, so calls can be chained. The scale to metres is
 * pushed on construction and stays in force throughout.
 */
#include "content/weapons/Gunsmith.h"

#include "content/art/Palette.h"

namespace content {
namespace {

constexpr int kSides = 8;
/// A bevel on a thinner block would never be seen.
constexpr float kThinnestBevelled = 3;

}  // namespace

Gunsmith& Gunsmith::Block(Color color, Vec2 from, Vec2 to, float width, float side) {
    // Forward becomes z and up becomes y. The corners may come in either order, since the size
    // uses absolute differences.
    const Vec3 centre{side, (from.y + to.y) / 2, (from.x + to.x) / 2};
    const Vec3 size{width, std::abs(to.y - from.y), std::abs(to.x - from.x)};
    const float thinnest = std::min({size.x, size.y, size.z});
    builder.Paint(color);
    if (thinnest < kThinnestBevelled) {
        builder.Box(centre, size);
    } else {
        // A block 5 thick gets a bevel of 0.9.
        builder.BevelledBox(centre, size, thinnest * 0.18f);
    }
    return *this;
}

Gunsmith& Gunsmith::Plate(Color color, std::vector<Vec2> outline, float width) {
    builder.Paint(color).Extrude(std::move(outline), width);
    return *this;
}

Gunsmith& Gunsmith::Rod(Color color, Vec2 from, Vec2 to, float radius, float side) {
    builder.Paint(color).Cylinder({side, from.y, from.x}, {side, to.y, to.x}, radius, radius,
                                  radius < 1 ? kSides / 2 : kSides);
    return *this;
}

Gunsmith& Gunsmith::Turned(Color color, float height, const std::vector<Vec2>& profile) {
    std::vector<Vec2> upright;
    // The lathe wants (radius, height) about an upright axis, so each pair is swapped, and the
    // quarter turn below lays that axis along +z.
    for (const Vec2 point : profile) upright.emplace_back(point.y, point.x);
    builder.Paint(color).Push({0, height, 0}, Euler(90, 0, 0));
    builder.Lathe(upright, kSides + 2, MeshBuilder::Shading::Flat).Pop();
    return *this;
}

Gunsmith& Gunsmith::Barrel(Color color, float from, float to, float height, float radius) {
    // The bore is a thin disc just past the muzzle. A barrel of radius 1.2 has eight sides, but
    // its bore, at 0.78, has four.
    return Rod(color, {from, height}, {to, height}, radius)
        .Rod(palette::kInk, {to, height}, {to + 0.1f, height}, radius * 0.65f);
}

Gunsmith& Gunsmith::Grip(Color color) {
    // The grip's top is fixed at height 4, so the gun's frame has to meet it there.
    return Plate(color, {{-4.2f, -6.5f}, {0.8f, -6.5f}, {3, 4}, {-2.8f, 4}, {-2.2f, 1.5f}}, 3.2f)
        .Plate(palette::kInk,
               {{1.8f, -0.6f}, {6.5f, -0.6f}, {8, 4}, {7, 4}, {5.8f, 0.3f}, {2, 0.3f}}, 1.2f)
        .Plate(palette::kConcrete, {{3.4f, 4}, {4.4f, 1.2f}, {4.8f, 4}}, 0.8f);
}

}  // namespace content
