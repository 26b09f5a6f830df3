#pragma once

#include "platform/scene/World.h"
#include "platform/wheels/CarDrive.h"

namespace platform {

/// The car that the player drives, if any.
class ActiveVehicle : public System {
public:
    static Ref<CarDrive> Get() { return World::Use<ActiveVehicle>().car; }
    static void Set(Ref<CarDrive> value) { World::Use<ActiveVehicle>().car = value; }
    static void Clear() { Set({}); }

private:
    Ref<CarDrive> car;
};

}  // namespace platform
