#include "vehicles/damage/CarHeal.h"

#include "game/audio/AudioManager.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

void CarHeal::OnTriggerEnter(Collider& other) {
    const Ref<AIVehicle> vehicle = AIVehicle::DrivenByPlayer(other);
    if (!vehicle) return;
    AudioManager::inst->ActionSound(sound, 1);
    vehicle->Heal();
    // At once, as more of the vehicle's colliders enter in the same step.
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace Corvane
