/*
 * Raises the door while the player or his vehicle is in the trigger. The trigger notices only
 * collect `seen` and `left`; the next physics step weighs them, lowers the door if needed and
 * clears both.
 */
#include "missions/garage/GarageDoor.h"

#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

bool IsPlayerOrHisVehicle(const Collider& part) {
    const Object& root = part.Owner().Root();
    const Ref<AIVehicle> vehicle = root.Get<AIVehicle>();
    return root.HasTag(tags::kPlayer) ||
           (vehicle && vehicle->vehicleStatus == VehicleStatus::Player);
}

}  // namespace

void GarageDoor::OnCreate() {
    source = Owner().Get<SoundSource>();
}

void GarageDoor::OnPhysicsStep() {
    // A body that leaves while the car stays sets both flags, and the door stays up.
    if (left && !seen) Move(false);
    seen = left = false;
}

void GarageDoor::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !IsPlayerOrHisVehicle(other)) return;
    seen = true;
    Move(true);
}

// A car that the player takes inside never enters: it stood there all along.
void GarageDoor::OnTriggerStay(Collider& other) {
    OnTriggerEnter(other);
}

void GarageDoor::OnTriggerExit(Collider& other) {
    if (!other.IsTrigger() && IsPlayerOrHisVehicle(other)) left = true;
}

void GarageDoor::Move(bool up) {
    // Staying inside asks for "up" again and again; without this the sound would keep restarting.
    if (door->GetBool("up") == up) return;
    door->SetBool("up", up);
    if (source) source->Play();
}

}  // namespace Corvane
