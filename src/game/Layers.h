#pragma once

#include <string_view>

namespace layers {

/// Ground, buildings and all else that stands fast.
inline constexpr int kDefault = 0;
/// Lamps, trees and street furniture, whose colliders are on only near the player.
inline constexpr int kProps = 2;
inline constexpr int kWater = 4;
inline constexpr int kInterface = 5;
/// Sky, sea and far skyline, drawn whatever the render distance. Its name is "Back".
inline constexpr int kBack = 6;
/// The map picture and its icons, which only the map cameras see.
inline constexpr int kMap = 7;
inline constexpr int kWheels = 8;
inline constexpr int kHumans = 9;
inline constexpr int kPlayer = 10;
inline constexpr int kScope = 11;
/// Debris, and the ragdolls of everyone but the player.
inline constexpr int kLooseBodies = 12;
/// The shops' previews, which only the shops' cameras see.
inline constexpr int kShowroom = 13;
inline constexpr int kVehicles = 14;
/// Trigger volumes: pickups, door handles, mission zones.
inline constexpr int kZones = 15;
inline constexpr int kProjectiles = 17;
/// The waypoints of the road graph, whose colliders touch nothing.
inline constexpr int kWaypoints = 19;
/// Invisible walls, which shots and cameras pass through.
inline constexpr int kBarriers = 20;
inline constexpr int kPlayerRagdoll = 21;

}  // namespace layers

namespace tags {

inline constexpr std::string_view kPlayer = "GG";
inline constexpr std::string_view kHuman = "Human";
inline constexpr std::string_view kVehicle = "Vehicle";
inline constexpr std::string_view kStreet = "street";

}  // namespace tags
