#pragma once

/// The dark patch under a character, which stands in for the sun's shadows.
namespace Corvane::blob_shadow {

/// Of its object, below the character's.
inline constexpr const char* kName = "Sprites";

/// False at the quality levels that have the sun's shadows.
constexpr bool IsUsedAt(int quality) {
    constexpr int kFirstQualityWithSunShadows = 2;
    return quality < kFirstQualityWithSunShadows;
}

}  // namespace Corvane::blob_shadow
