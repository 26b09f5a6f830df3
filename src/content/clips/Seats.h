#pragma once

#include "game/Prelude.h"

/// What the clips of people in vehicles and the models of the vehicles agree on. Metres from the
/// seat's object, which faces the way of travel.
namespace content::seats {

// A seat in a car, helicopter, tank or boat has its origin on the floor under the hips.
inline constexpr float kCushionHeight = 0.15f;
inline constexpr Vec3 kHips{0, 0.25f, 0};
inline constexpr float kHeelsAhead = 0.72f;
/// The lowest roof that clears every hat.
inline constexpr float kHeadroom = 1.15f;
inline constexpr Vec3 kWheelCentre{0, 0.60f, 0.42f};
inline constexpr float kWheelRadius = 0.17f;
inline constexpr float kWheelTiltDegrees = 20;

// A door's exit stands on the ground and faces the car.
inline constexpr float kExitFromBody = 0.5f;
inline constexpr float kExitBehindSeat = 0.35f;
/// Where the exit of a typical car's left door is from its seat. Getting out keeps his feet there.
inline constexpr Vec3 kLeftExitFromSeat{-0.95f, -0.23f, -kExitBehindSeat};

// A saddle has its origin on its top. The measures are of the right side.
inline constexpr float kSaddleHeight = 0.75f;
inline constexpr Vec3 kHipsOnSaddle{0, 0.11f, -0.04f};
inline constexpr Vec3 kHandlebarGrip{0.30f, 0.30f, 0.50f};
inline constexpr Vec3 kFootPeg{0.22f, -0.45f, 0.05f};
/// A mounting point stands on the ground and faces the bike.
inline constexpr float kMountFromSaddle = 0.65f;

}  // namespace content::seats
