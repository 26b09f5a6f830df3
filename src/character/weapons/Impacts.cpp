/*
 * Shared effects of blows, shots and blasts: pooled particles, impulses on loose bodies and shoves
 * for vehicles. ScatterLooseBodies works on the list from LooseBodiesAround, and the other
 * functions stand alone.
 */
#include "character/weapons/Impacts.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "population/pools/ObjectPooler.h"
#include "vehicles/parts/CarEnable.h"

namespace Corvane::impacts {

void PlayEffect(std::string_view tag, Vec3 position, Quat rotation) {
    const Ref<Object> effect =
        ObjectPooler::instance->SpawnFromPool(std::string{tag}, position, rotation);
    // The pool may give nothing, and then no effect is shown.
    if (effect) effect->GetInChildren<ParticleSystem>()->Play();
}

std::vector<Ref<Body>> LooseBodiesAround(Vec3 centre, float radius) {
    std::vector<Ref<Body>> bodies;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(centre, radius, MaskOf(layers::kLooseBodies))) {
        const Ref<Body> body = collider->AttachedBody();
        if (body && !body->IsKinematic()) bodies.push_back(body);
    }
    return bodies;
}

void ScatterLooseBodies(Vec3 centre, float radius, float impulsePerMetre) {
    for (const Ref<Body>& body : LooseBodiesAround(centre, radius)) {
        // A body 2 m away at 3 per metre gets an impulse of 6, and gets it again for each further
        // collider in the list. The force acts along the line from `centre` through the body's
        // origin.
        body->AddForceAt((body->Owner().Position() - centre) * impulsePerMetre, centre,
                         ForceMode::Impulse);
    }
}

void ShoveVehicle(Body& vehicle, Vec3 push, float strength) {
    constexpr float kLiftMetres = 0.1f;
    constexpr float kRollPerStrength = 10;
    // Any shove that moves a car would otherwise also spin it several times a second.
    constexpr float kMostRadiansPerSecond = 4;
    // An acceleration lasts one physics step, so dividing by the step caps the added spin at 4
    // radians a second. With a step of 0.02 s the cap would be 200, reached at strength 20.
    const float roll =
        std::min(strength * kRollPerStrength, kMostRadiansPerSecond / Clock::kStepSeconds);
    // A dormant car would only be lifted, and stay in the air.
    if (const Ref<CarEnable> dormant = vehicle.Owner().Get<CarEnable>()) dormant->Enable();
    if (vehicle.IsKinematic()) return;
    vehicle.Owner().Move(kUp * kLiftMetres);
    vehicle.AddForce(push * strength, ForceMode::Acceleration);
    // The push turned a quarter about the vertical is the axis to roll around: a push along z
    // rolls the car about x.
    vehicle.AddTorque(Normalize(Euler(0, 90, 0) * push) * roll, ForceMode::Acceleration);
}

}  // namespace Corvane::impacts
