#pragma once

#include <cstdint>

namespace platform {

enum class NavArea : std::uint8_t { Pavement, NotWalkable, Road };

inline constexpr int kNavAreaCount = 3;

/// Bit n stands for area n.
using AreaMask = std::uint16_t;

inline constexpr AreaMask kPavementMask = 1;
inline constexpr AreaMask kRoadMask = 4;
inline constexpr AreaMask kAllAreas = 0xFFFF;

}  // namespace platform
