#pragma once

#include <stdexcept>

#include "character/body/StatesManager.h"
#include "platform/input/Key.h"
#include "platform/scene/Object.h"

namespace lab {

/// The hero of the city, or null while there is none.
Corvane::StatesManager* CityHero();
/// Whether that control is there and switched on.
bool Shown(const Ref<Object>& control);
/// Whether the city offers the hero a ride: one of its get-in buttons is up.
bool RideOffered();
/// Whether F is heard again: the last getting in or out is over.
bool ButtonHeeded();
/// Whether the hero sits at the wheel: in a vehicle, and the controls on foot are gone.
bool AtTheWheel();

/// Where a player stands to open the car's driving door.
Vec3 DrivingDoorStep(const Object& car);

/// The degrees that `vehicle` must turn to face `point`. Its heading is read `lookAheadSeconds`
/// on, so that a vehicle already turning is not steered past the line.
float TurnTo(const Object& vehicle, Vec3 point, float lookAheadSeconds);
/// Holds A or D for that turn, and W or S for about that speed ahead, as a player would.
void HoldKeysFor(const Object& vehicle, float turnDegrees, float metresPerSecond);

/// Presses F once the ride is offered, and waits for the hero to sit at the wheel. `runner` runs
/// frames until something holds (`RunUntil`) and presses keys (`Press`).
template <class Runner>
void TakeTheWheel(Runner& runner) {
    if (!runner.RunUntil([] { return RideOffered() && ButtonHeeded(); }, 4))
        throw std::runtime_error{"No ride was offered"};
    runner.Press(Key::F);
    if (!runner.RunUntil(AtTheWheel, 8))
        throw std::runtime_error{"The hero never got into the car"};
}

}  // namespace lab
