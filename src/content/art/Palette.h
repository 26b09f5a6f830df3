/*
 * Defines shared paint colours as compile-time constants, each written as red, green and blue
 * bytes in one hex number. Being `inline`, each has a single definition however many sources
 * include it. Code that derives tints from these with `Shaded` or `Lerp`, as the pickup shapes do,
 * shifts along with any change here.
 */
#pragma once

#include "game/Prelude.h"

/// The colours that the whole game is painted from: sunny, a little chalky, never pure.
namespace content::palette {

// Near-neutrals, from light to dark. Even the darkest keeps a blue cast: 0x1D, 0x23, 0x35.
inline constexpr Color kChalk = Color::Hex(0xF7F3E8);
inline constexpr Color kCream = Color::Hex(0xF2E3C2);
inline constexpr Color kSand = Color::Hex(0xEBD39A);
inline constexpr Color kStone = Color::Hex(0xC9C2B4);
inline constexpr Color kConcrete = Color::Hex(0xA5A9AE);
inline constexpr Color kSteel = Color::Hex(0x7C8796);
inline constexpr Color kAsphalt = Color::Hex(0x565C69);
inline constexpr Color kSlate = Color::Hex(0x3B4457);
inline constexpr Color kInk = Color::Hex(0x1D2335);

// Warm colours, with red as the largest byte in each.
inline constexpr Color kSignalRed = Color::Hex(0xE2453C);
inline constexpr Color kCoral = Color::Hex(0xF28268);
inline constexpr Color kBrick = Color::Hex(0xB95C47);
inline constexpr Color kTerracotta = Color::Hex(0xD4764A);
inline constexpr Color kOrange = Color::Hex(0xF7922E);
inline constexpr Color kCabYellow = Color::Hex(0xFAC63C);
inline constexpr Color kLampGlow = Color::Hex(0xFFDD8F);
inline constexpr Color kTimber = Color::Hex(0x9A6B45);
inline constexpr Color kBark = Color::Hex(0x6B4A35);

// Greens lead into blues, with plum and rose closing the group.
inline constexpr Color kGrass = Color::Hex(0x86BD5A);
inline constexpr Color kLeaf = Color::Hex(0x4F9E52);
inline constexpr Color kPine = Color::Hex(0x2F7559);
inline constexpr Color kOlive = Color::Hex(0x6F7A47);
inline constexpr Color kMint = Color::Hex(0xA4DBC0);
inline constexpr Color kTeal = Color::Hex(0x23A6A0);
inline constexpr Color kSea = Color::Hex(0x2C9CC4);
inline constexpr Color kSky = Color::Hex(0x8CCBF0);
inline constexpr Color kGlass = Color::Hex(0x5F9CC7);
inline constexpr Color kCobalt = Color::Hex(0x3566C4);
inline constexpr Color kNavy = Color::Hex(0x24386B);
inline constexpr Color kPlum = Color::Hex(0x7D5BA6);
inline constexpr Color kRose = Color::Hex(0xF0A6B4);

}  // namespace content::palette
