#pragma once

#include <array>

#include "content/art/Palette.h"

/// The city's share of the palette. Some are lighter than there, since they tint textures.
namespace content::city::colors {

inline constexpr Color kInk = palette::kInk;
inline constexpr Color kSlate = palette::kSlate.Shaded(1.5f);
inline constexpr Color kSteel = palette::kSteel.Shaded(1.35f);
inline constexpr Color kChalk = palette::kChalk;
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kStone = Color::Hex(0xE6D5B8);
inline constexpr Color kWood = palette::kTimber.Shaded(1.35f);
inline constexpr Color kDarkWood = palette::kBark;
inline constexpr Color kRed = palette::kSignalRed;
inline constexpr Color kOrange = palette::kOrange;
inline constexpr Color kYellow = palette::kCabYellow;
inline constexpr Color kGreen = Color::Hex(0x3E9B63);
inline constexpr Color kTeal = palette::kTeal;
inline constexpr Color kBlue = palette::kCobalt;
inline constexpr Color kNavy = palette::kNavy;
inline constexpr Color kPlum = palette::kPlum;
inline constexpr Color kPink = palette::kRose;
inline constexpr Color kOlive = palette::kOlive.Shaded(1.25f);
inline constexpr Color kCopper = Color::Hex(0x62BFA6);
inline constexpr Color kTerracotta = palette::kTerracotta;
inline constexpr Color kHedge = palette::kLeaf;

inline constexpr Color kGlassLow = Color::Hex(0x39587F);
inline constexpr Color kGlassHigh = Color::Hex(0x7DB4D8);
inline constexpr Color kWindowLight = palette::kLampGlow;

inline constexpr Color kAsphalt = palette::kAsphalt.Shaded(1.15f);
inline constexpr Color kPavement = Color::Hex(0xDAD3C6);
inline constexpr Color kGrass = palette::kGrass;
inline constexpr Color kSand = palette::kSand.Shaded(1.07f);
inline constexpr Color kRock = Color::Hex(0x9D9AA0);
inline constexpr Color kPoolWater = Color::Hex(0x55C9E0);

inline constexpr std::array kPlasters{
    Color::Hex(0xFFE7B8), Color::Hex(0xFFB69A), Color::Hex(0xFFD57E),
    Color::Hex(0xB5E2CC), Color::Hex(0xB4D8F2), Color::Hex(0xF9C0C4),
    Color::Hex(0xFFF6E6), Color::Hex(0xF59F7E), Color::Hex(0xD5C8EE),
};
inline constexpr std::array kRoofs{kTerracotta, kTerracotta, Color::Hex(0xC9573F),
                                   Color::Hex(0xEE9254), Color::Hex(0x6C7FA3)};
inline constexpr std::array kAccents{kRed, kOrange, kYellow, kGreen, kTeal, kBlue};

}  // namespace content::city::colors
