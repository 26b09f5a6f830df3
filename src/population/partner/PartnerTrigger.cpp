/*
 * Looks the manager up once at start, then has it open the panel whenever a collider whose owner
 * bears the player tag enters.
 */
#include "population/partner/PartnerTrigger.h"

#include "platform/physics/Collider.h"
#include "population/partner/PartnerManager.h"

namespace Corvane {

void PartnerTrigger::OnStart() {
    pm = FindByType<PartnerManager>();
}

void PartnerTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(tags::kPlayer)) pm->OpenPanel();
}

}  // namespace Corvane
