/*
 * Stops the particles in every frame without the fire control held, and turns each particle that
 * lands into fire on a character or damage to a vehicle.
 */
#include "character/special/FlameDamage.h"

#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "platform/input/Controls.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {

void FlameDamage::OnStart() {
    ps = Owner().Get<ParticleSystem>();
    sm = Owner().GetInParents<StatesManager>();
}

void FlameDamage::OnFrame() {
    if (!Controls::Held(control::kFire)) ps->Stop();
}

void FlameDamage::OnParticleHit(Object& other) {
    if (const Ref<StatesManager> character = other.Get<StatesManager>()) character->FlameHit();
    constexpr float kVehicleDamage = 8;
    // The tag must be on the struck object itself, while its VehicleHit may sit on a parent.
    if (!other.HasTag(tags::kVehicle)) return;
    if (const Ref<VehicleHit> vehicle = other.GetInParents<VehicleHit>())
        vehicle->HitVehicle(kVehicleDamage, sm, Fraction::Friend, false);
}

}  // namespace Corvane
