/*
 * Keeps the pieces free of physics bodies until a vehicle enters, then gives each child a body and
 * a despawner, spawns the effect and removes the prop's own colliders.
 */
#include "game/world/props/DestrObj.h"

#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "population/pools/ObjectPooler.h"
#include "population/spawning/DestroyGameObject.h"

namespace {

/// Merely switched off, it would come back on with its area.
void Remove(Ref<Collider> collider) {
    if (!collider) return;
    collider->SetEnabled(false);
    collider->Destroy();
}

}  // namespace

void DestrObj::OnStart() {
    for (const Ref<Body>& body : Owner().GetAllInChildren<Body>()) body->DestroyNow();
}

void DestrObj::OnTriggerEnter(Collider& other) {
    if (broken || !other.Owner().HasTag(tags::kVehicle)) return;
    // Set before anything else, so that a second vehicle or collider cannot add bodies or the
    // effect again.
    broken = true;
    for (Object* piece : Owner().Children()) {
        piece->Add<Body>();
        Corvane::DestroyGameObject::EnableOn(*piece);
    }
    if (!obj.empty()) {
        ObjectPooler::instance->SpawnFromPool(obj, Owner().Position() + (up ? kUp : Vec3{0}));
    }
    // A prop may have either collider, both or none; Remove skips an empty reference.
    Remove(Owner().Get<SphereCollider>());
    Remove(Owner().Get<CapsuleCollider>());
}
