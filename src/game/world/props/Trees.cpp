/*
 * On a vehicle's first touch, frees the foliage, gives the trunk a body of its own and hands the
 * tree to the despawner.
 */
#include "game/world/props/Trees.h"

#include "game/audio/AudioManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "population/spawning/DestroyGameObject.h"

namespace {

constexpr float kFoliageSeconds = 2;

}  // namespace

void Trees::OnStart() {
    // Takes only the tree's own body, since the foliage's has to last until the fall.
    if (const auto body = Owner().Get<Body>()) body->DestroyNow();
}

void Trees::OnTriggerEnter(Collider& other) {
    if (fallen || !other.Owner().HasTag(tags::kVehicle)) return;
    fallen = true;
    AudioManager::inst->InstSource(AudioManager::inst->leafs, Owner().Position());
    rbGreen->SetKinematic(false);
    // The foliage goes by its own timer, apart from the trunk.
    rbGreen->Owner().Destroy(kFoliageSeconds);
    Owner().Add<Body>();
    if (const auto trunk = Owner().Get<CapsuleCollider>()) trunk->SetEnabled(false);
    Corvane::DestroyGameObject::EnableOn(Owner());
}
