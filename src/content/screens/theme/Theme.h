#pragma once

#include "content/art/Palette.h"

/// The colours and measures that all screens share. Lengths are in canvas units.
namespace content::theme {

// Surfaces, from the deepest to the nearest.
inline constexpr Color kDeep = Color::Hex(0x121830);
inline constexpr Color kPanel = Color::Hex(0x1F2A4E);
inline constexpr Color kRaised = Color::Hex(0x2E3D6E);
inline constexpr Color kEdge = Color::Hex(0x4A5E9E);
/// Behind a read-out that lies over the game.
inline constexpr Color kGlass = kPanel.WithAlpha(0.86f);
/// Over whatever a dialog interrupts.
inline constexpr Color kVeil = kDeep.WithAlpha(0.7f);

inline constexpr Color kText = palette::kChalk;
inline constexpr Color kQuietText = Color::Hex(0xAAB7DE);
inline constexpr Color kAccent = palette::kCabYellow;
inline constexpr Color kGood = Color::Hex(0x5CCB7C);
inline constexpr Color kBad = Color::Hex(0xF0594F);
inline constexpr Color kCool = Color::Hex(0x57BDF5);

inline constexpr float kTitleSize = 32;
inline constexpr float kButtonTextSize = 24;
inline constexpr float kBodySize = 22;
inline constexpr float kSmallSize = 17;

inline constexpr float kPanelCorner = 26;
inline constexpr float kCardCorner = 16;
/// Between the edge of the screen and anything on it.
inline constexpr float kMargin = 20;
inline constexpr float kButtonHeight = 62;

}  // namespace content::theme
