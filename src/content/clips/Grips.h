#pragma once

#include "game/Prelude.h"

/// Where the aiming clips hold each kind of weapon. A weapon that keeps within a hand's breadth of
/// these measures is held with natural arms.
namespace content::grips {

struct Grip {
    /// The right hand, from the right-shoulder bone, when aiming straight ahead.
    Vec3 aim;
    /// The left hand, in the frame of the right, and its Euler angles there.
    Vec3 foreGrip;
    Vec3 foreGripTurn;
};

inline constexpr Grip kPistol{{0.06f, 0.08f, 0.52f}, {-0.022f, -0.022f, 0.012f}, {0, 18, 0}};
inline constexpr Grip kRifle{{0.1f, -0.05f, 0.26f}, {0, 0.025f, 0.24f}, {-15, 35, 65}};
/// Fired from the hip: the minigun and the flame thrower.
inline constexpr Grip kHeavy{{0.14f, -0.31f, 0.12f}, {-0.02f, 0.1f, 0.26f}, {0, 40, -70}};
/// The tube lies on the shoulder, 0.13 m above the hand.
inline constexpr Grip kLauncher{{0.12f, -0.03f, 0.24f}, {0, 0, 0.2f}, {0, 25, 0}};

}  // namespace content::grips
