/*
 * Animation events drive the fighting, and their names choose between two ways to land a punch.
 * CheckForHit tests a box once, at that instant, while HitTrue and HitFalse open and close a
 * window in which the PunchHit triggers look for contact. Kick tests a sphere and treats people
 * and vehicles differently. Victims are filtered through blow::OpponentOn in both tests.
 */
#include "character/melee/MeleeFight.h"

#include "character/melee/Blow.h"
#include "character/melee/PunchHit.h"
#include "character/weapons/Impacts.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Corvane {
namespace {

constexpr Vec3 kPunchCentre{0, 1.5f, 0.8f};
constexpr Vec3 kPunchHalfExtents{0.45f, 0.6f, 0.45f};
/// The player's box lies under his crosshair, over the right shoulder.
constexpr Vec3 kPlayerPunchShift{0.4f, 0, 0};
// With its radius of 0.5 the sphere reaches from 0.9 to 1.9 ahead.
constexpr Vec3 kKickCentre{0, 1, 1.4f};
constexpr float kKickRadius = 0.5f;
constexpr float kKickLift = 0.3f;

}  // namespace

void MeleeFight::CheckForHit() {
    const Object& body = states->Owner();
    const Vec3 centre =
        body.ToWorldPoint(kPunchCentre + (states->isAI ? Vec3{0} : kPlayerPunchShift));
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(centre, kPunchHalfExtents, body.Rotation(), MaskOf(layers::kHumans))) {
        const Ref<StatesManager> victim = blow::OpponentOn(collider, *states);
        if (!victim) continue;
        blow::Punch(*states, *victim);
        // An AI victim becomes the attacker's target and strikes back. Otherwise the event goes to
        // the victim, with the attacker as the target and false as the flag.
        if (victim->isAI) {
            states->targetEvent.Raise(*victim, true);
            blow::Answer(*states, *victim);
        } else {
            victim->targetEvent.Raise(*states, false);
        }
    }
}

void MeleeFight::Kick() {
    PlaySFX();
    const Vec3 centre = states->Owner().ToWorldPoint(kKickCentre);
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(centre, kKickRadius, MaskOf(layers::kHumans, layers::kVehicles))) {
        // The layer decides first, so a collider on the vehicle layer is never looked up as a
        // person.
        if (collider && collider->Owner().Layer() == layers::kVehicles) {
            KickVehicle(*collider);
        } else if (const Ref<StatesManager> victim = blow::OpponentOn(collider, *states)) {
            KickPerson(*victim);
        }
    }
}

void MeleeFight::KickPerson(StatesManager& victim) const {
    // A body that is already dead is neither bled nor thrown again.
    if (victim.states.isDead) return;
    blow::ShowBlood(victim);
    victim.ExplosionHit(impacts::kLethalDamage, Fraction::Friend, StatesManager::ExplosFrom::Ground,
                        false);
    // The vector is not normalised, so the throw grows with the distance, and the lift tilts it
    // upwards: a victim 1.5 ahead on level ground gets (0, 0.3, 1.5) times humanForce.
    victim.ForceRagdool((victim.Owner().Position() + kUp * kKickLift - states->Owner().Position()) *
                        humanForce);
}

void MeleeFight::KickVehicle(const Collider& collider) const {
    // The collider may sit on a part of the vehicle, so its body is sought up the hierarchy.
    const Ref<Body> vehicle = collider.Owner().GetInParents<Body>();
    if (!vehicle) return;
    impacts::ShoveVehicle(*vehicle,
                          Normalize(collider.WorldBounds().Centre() - states->Owner().Position()),
                          carForce);
}

void MeleeFight::PlaySFX() {
    states->PunchSound();
}

void MeleeFight::OnCreate() {
    states = Owner().GetInParents<StatesManager>();
}

void MeleeFight::OnAnimationEvent(std::string_view name) {
    if (name == "CheckForHit") {
        CheckForHit();
    } else if (name == "Kick") {
        Kick();
    } else if (name == "PlaySFX") {
        PlaySFX();
    } else if (name == "HitTrue" || name == "HitFalse") {
        const auto operation = name == "HitTrue" ? &PunchHit::HitTrue : &PunchHit::HitFalse;
        // Every fist below the character is switched together, whichever hand the clip swings.
        for (const Ref<PunchHit>& fist : states->Owner().GetAllInChildren<PunchHit>())
            ((*fist).*operation)();
    }
}

}  // namespace Corvane
