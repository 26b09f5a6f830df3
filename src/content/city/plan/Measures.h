#pragma once

/// The measures that the whole city keeps to, in metres. North is +z and east is +x.
namespace content::city {

/// Roads lie at height 0; pavements and all other land lie one kerb higher.
inline constexpr float kLandHeight = 0.12f;
inline constexpr float kSeaLevel = -2;
inline constexpr float kSeaBed = -12;
/// The sea ends this far from the origin, along x and along z.
inline constexpr float kSeaReach = 950;

/// Junctions lie on a square grid with one of them at the origin.
inline constexpr float kGridPitch = 96;
inline constexpr float kRoadWidth = 14;
inline constexpr float kPavementWidth = 5;
/// Kerbs round their corners this widely, because drivers cut them.
inline constexpr float kKerbRadius = 7;
/// From a junction's centre to where its roads begin.
inline constexpr float kJunctionReach = kRoadWidth / 2 + kKerbRadius;

inline constexpr float kGroundFloorHeight = 4;
inline constexpr float kStoreyHeight = 3.2f;

constexpr float HeightOfStoreys(int count) {
    return kGroundFloorHeight + kStoreyHeight * (count - 1);
}

}  // namespace content::city
