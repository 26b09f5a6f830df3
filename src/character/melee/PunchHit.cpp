/*
 * HitTrue opens the window for one punch, the first opponent to enter the capsule uses it up, and
 * HitFalse closes it.
 */
#include "character/melee/PunchHit.h"

#include "character/melee/Blow.h"
#include "platform/physics/CapsuleCollider.h"

namespace Corvane {

void PunchHit::OnCreate() {
    states = Owner().GetInParents<StatesManager>();
    cc = Owner().Get<CapsuleCollider>();
}

void PunchHit::OnTriggerEnter(Collider& other) {
    if (!hit) return;
    const Ref<StatesManager> victim = blow::OpponentOn(other, *states);
    if (!victim) return;
    blow::Punch(*states, *victim);
    blow::Answer(*states, *victim);
    // The capsule stays enabled until HitFalse, but further contacts are ignored.
    hit = false;
}

void PunchHit::Arm(bool armed) {
    hit = armed;
    cc->SetEnabled(armed);
}

}  // namespace Corvane
