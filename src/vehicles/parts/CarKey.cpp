#include "vehicles/parts/CarKey.h"

#include "game/audio/AudioManager.h"
#include "platform/physics/Collider.h"
#include "vehicles/parts/CarComponents.h"

namespace Corvane {

void CarKey::OnTriggerEnter(Collider& other) {
    if (!other.Owner().Root().HasTag(tags::kPlayer)) return;
    AudioManager::inst->InstSource(clip, Owner().Position());
    // The car may have been wrecked before its key is found.
    if (car) car->Get<CarComponents>()->Unblock();
    Owner().SetActive(false);
    Owner().Destroy();
}

}  // namespace Corvane
