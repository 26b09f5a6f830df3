#pragma once

#include <string_view>

/// The tags of the volumes in which the player is offered a ride.
namespace tags {

inline constexpr std::string_view kLeftHandle = "LeftHandle";
inline constexpr std::string_view kRightHandle = "RightHandle";
inline constexpr std::string_view kHelicHandle = "HelicHandle";
inline constexpr std::string_view kTankHandle = "TankHandle";
inline constexpr std::string_view kBoatHandle = "BoatHandle";
inline constexpr std::string_view kJetPack = "JetPack";

}  // namespace tags
