#pragma once

/// The names under which the on-screen controls of the hero on foot are read.
namespace Corvane::control {

inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kLookX = "CNMouseX";
inline constexpr const char* kLookY = "CNMouseY";
inline constexpr const char* kUp = "HUp";
inline constexpr const char* kDown = "HDown";
inline constexpr const char* kAim = "Zoom";
inline constexpr const char* kFire = "Fire";
inline constexpr const char* kCrouch = "Crouch";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kReload = "Reload";
inline constexpr const char* kRope = "Rope";
inline constexpr const char* kKick = "Kick";

}  // namespace Corvane::control
