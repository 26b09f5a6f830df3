#include "missions/cash/ATMTrigger.h"

#include "missions/cash/ATM.h"
#include "platform/physics/Collider.h"

namespace Corvane {

void ATMTrigger::OnCreate() {
    atm = Owner().GetInParents<ATM>();
}

void ATMTrigger::OnTriggerEnter(Collider& other) {
    // The player's own sensors are not his body.
    if (!atm || other.IsTrigger() || !other.Owner().Root().HasTag(tags::kPlayer)) return;
    atm->ATMMessage();
}

}  // namespace Corvane
