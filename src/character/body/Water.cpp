/*
 * Marks a character, vehicle or tank as in or out of water when a collider enters or leaves the
 * volume, choosing by tag which components to look for.
 */
#include "character/body/Water.h"

#include "character/body/StatesManager.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {

void Water::SetInWater(const Collider& collider, bool inWater) {
    Object& object = collider.Owner();
    if (object.HasTag(tags::kPlayer) || object.HasTag(tags::kHuman)) {
        if (const auto character = object.Get<StatesManager>()) character->states.inWater = inWater;
    } else if (object.HasTag(tags::kVehicle)) {
        // Looked for on the root, since a vehicle's collider may sit on one of its parts.
        if (const auto vehicle = object.Root().Get<AIVehicle>()) vehicle->inWater = inWater;
        if (const auto tank = object.Root().Get<Tank>()) tank->inWater = inWater;
    }
}

}  // namespace Corvane
