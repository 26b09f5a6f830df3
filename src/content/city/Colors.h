/*
 * Names the colours with which the city is built, as compile-time constants. Many are the shared
 * palette's own, some are shaded from it, and the rest are given here as hex values. A change to
 * the palette therefore reaches the first two kinds but not the third.
 */
#pragma once

#include <array>

#include "content/art/Palette.h"

/// The city's share of the palette. Some are lighter than there, since they tint textures.
namespace content::city::colors {

inline constexpr Color kInk = palette::kInk;
// A factor above 1 lightens, so this stays in step with the palette's slate while being paler.
inline constexpr Color kSlate = palette::kSlate.Shaded(1.5f);
inline constexpr Color kSteel = palette::kSteel.Shaded(1.35f);
inline constexpr Color kChalk = palette::kChalk;
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kStone = Color::Hex(0xF0E0C2);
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

inline constexpr Color kGlassLow = Color::Hex(0x41689A);
inline constexpr Color kGlassHigh = Color::Hex(0x92CBEE);
// Also the emission colour of the material that BuildCity gives to the walls.
inline constexpr Color kWindowLight = palette::kLampGlow;

inline constexpr Color kAsphalt = palette::kAsphalt.Shaded(1.15f);
inline constexpr Color kPavement = Color::Hex(0xE4D8C4);
inline constexpr Color kGrass = palette::kGrass;
inline constexpr Color kSand = palette::kSand.Shaded(1.07f);
inline constexpr Color kRock = Color::Hex(0xB0A69E);
inline constexpr Color kPoolWater = Color::Hex(0x55C9E0);

// Walls.
inline constexpr Color kIvory = Color::Hex(0xFCE8C2);
inline constexpr Color kButter = Color::Hex(0xFFD680);
inline constexpr Color kPeach = Color::Hex(0xFFBE98);
inline constexpr Color kCoral = Color::Hex(0xF7957A);
inline constexpr Color kBlush = Color::Hex(0xFABFC4);
inline constexpr Color kMint = palette::kMint;
inline constexpr Color kPowderBlue = Color::Hex(0xA9D2F2);
inline constexpr Color kClay = Color::Hex(0xD87E5E);

// Terracotta stands twice on purpose of weight: an even pick by index gives it two times in five.
// The array's length follows from the list, so a new entry also shifts picks made modulo the size.
inline constexpr std::array kRoofs{kTerracotta, kTerracotta, Color::Hex(0xC9573F),
                                   Color::Hex(0xEE9254), Color::Hex(0x6C83AD)};
// Built from the constants above, which must therefore be declared first.
inline constexpr std::array kAccents{kRed, kOrange, kYellow, kGreen, kTeal, kBlue};

}  // namespace content::city::colors
