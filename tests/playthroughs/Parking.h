#pragma once

#include "content/city/Places.h"
#include "vehicles/damage/VehicleHit.h"

/// The vehicle with a `T` that stands nearest to the place.
template <class T = Corvane::VehicleHit>
Object& VehicleAt(const content::Place& place) {
    const auto distance = [&](const Ref<T>& vehicle) {
        return Distance(vehicle->Owner().Position(), place.position);
    };
    return (*std::ranges::min(FindAllByType<T>(), {}, distance)).Owner();
}

/// Facing the vehicle from so far to its right, or to its left if that is negative.
inline content::Place Beside(const Object& vehicle, float metres) {
    const Vec3 offset = vehicle.Right() * metres;
    return {vehicle.Position() + offset, ToEuler(LookRotation(-offset)).y};
}
