#pragma once

/// The build indices of the scenes.
namespace scene_index {

inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kCity = 2;
inline constexpr int kLoading = 3;

}  // namespace scene_index
