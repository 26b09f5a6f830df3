#pragma once

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "platform/render/Material.h"

/// What cars and bikes are painted and lettered with.
namespace content::finish {

inline constexpr Color kRubber = Color::Hex(0x2A2E3A);
inline constexpr Color kPlastic = Color::Hex(0x394050);
inline constexpr Color kShade = Color::Hex(0x171A24);
inline constexpr Color kChrome = Color::Hex(0xDDE3EA);
inline constexpr Color kLens = Color::Hex(0xFFF8DC);
inline constexpr Color kRedLens = Color::Hex(0xF5302A);
inline constexpr Color kBlueLens = Color::Hex(0x2F7BFF);

/// The pictures of the one texture. Each is four times as wide as high. They take the colour that
/// they are painted in, so those with a white ground blend into any panel.
enum class Sign {
    Plate,
    Grille,
    Taxi,
    Chequers,
    Police,
    Swat,
    Army,
    Parcels,
    Freight,
    Number,
    Shutter,
};

/// A builder whose faces are of plain colour.
MeshBuilder Blank();
/// An upright picture that is read by looking along the heading `yaw`.
void AddSign(MeshBuilder& mesh, Sign sign, Vec3 centre, Vec2 size, float yaw, Color tint = kWhite);
/// Adds `half`, and its mirror image on the other side of x = 0.
void AddBothSides(MeshBuilder& mesh, const Mesh& half);

// Made once, on whichever thread asks first.
const MaterialPtr& Paintwork();
const MaterialPtr& Glazing();
const MaterialPtr& Lamplight();

/// A glow for `Lamplight`, upright and across the vehicle.
void AddGlow(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color color);
/// A soft shadow on the ground, for `Glazing`.
void AddGroundShadow(MeshBuilder& mesh, float halfWidth, float tail, float nose);

/// A tyre on its rim, about the x axis. The hubcap is on the `side`: -1 left, 1 right, 0 both.
MeshPtr WheelMesh(float radius, float width, Color hubcap, float side);
/// What is left of `whole` after a fire: black, rusty and buckled.
MeshPtr Burnt(Mesh whole);

}  // namespace content::finish
