#include "character/special/FlameDamage.h"

#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "platform/input/Controls.h"
#include "platform/render/ParticleSystem.h"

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
}

}  // namespace Corvane
