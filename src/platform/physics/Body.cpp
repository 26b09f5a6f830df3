/*
 * Keeps the settings and velocities of a simulated object and gathers pushes for the next step.
 * Settings that the simulated body is built from go through `Rebuild`, which invalidates the
 * `Rigid`; pushes are divided by mass or inertia and end in `Accelerate`. The `Rigid` lives from
 * `OnEnable` to `OnDisable`, so the other methods check for it.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

// `SetMass` and `SetInertia` clamp to this, so that a set value is never a zero divisor.
constexpr float kLeastMass = 1e-4f;

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

Body::Body() = default;

Body::~Body() = default;

// An unchanged value costs no rebuild. An empty optional differs from every value, so the first
// centre or inertia that is set always counts.
template <class T, class Value>
void Body::Rebuild(T& setting, const Value& value) {
    if (setting == value) return;
    setting = value;
    if (rigid) rigid->Invalidate();
}

void Body::SetMass(float kilograms) {
    Rebuild(mass, std::max(kilograms, kLeastMass));
}

void Body::SetGravity(bool on) {
    if (gravity != on) WakeUp();
    gravity = on;
}

void Body::SetKinematic(bool on) {
    // The velocity setters do nothing on a kinematic body, so old motion has to go now or it would
    // return with `SetKinematic(false)`.
    if (on) Halt();
    Rebuild(kinematic, on);
}

void Body::FreezeRotation(Axes axes) {
    Rebuild(frozenRotation, axes);
}

void Body::FreezePosition(Axes axes) {
    Rebuild(frozenPosition, axes);
}

Vec3 Body::CentreOfMass() const {
    if (centreOfMass) return *centreOfMass;
    return rigid ? rigid->Spread().centre : Vec3{0};
}

void Body::SetCentreOfMass(Vec3 localPoint) {
    Rebuild(centreOfMass, localPoint);
}

Vec3 Body::WorldCentreOfMass() const {
    return Owner().Position() + Owner().Rotation() * CentreOfMass();
}

Vec3 Body::Inertia() const {
    if (inertia) return *inertia;
    // Derived inertia follows `SetMass`; one that was set does not.
    return mass * (rigid ? rigid->Spread() : MassSpread{}).inertiaPerKilogram;
}

void Body::SetInertia(Vec3 value) {
    Rebuild(inertia, glm::max(value, kLeastMass));
}

// Through the centre of mass the lever is zero and the result is the plain mass. With mass 2, a
// lever of length 1 and inertia 2 about it, it is 1 / (0.5 + 0.5) = 1.
float Body::MassAt(Vec3 worldPoint, Vec3 direction) const {
    const Vec3 lever = Cross(worldPoint - WorldCentreOfMass(), direction);
    return 1 / (1 / mass + Dot(lever, SpinFrom(lever)));
}

void Body::SetVelocity(Vec3 value) {
    if (kinematic) return;
    velocity = value;
    if (value != Vec3{0}) WakeUp();
}

void Body::SetAngularVelocity(Vec3 value) {
    if (kinematic) return;
    angularVelocity = value;
    if (value != Vec3{0}) WakeUp();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
    return velocity + Cross(angularVelocity, worldPoint - WorldCentreOfMass());
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    Accelerate(IgnoresMass(mode) ? force : force / mass, Vec3{0}, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    Accelerate(Vec3{0}, IgnoresMass(mode) ? torque : SpinFrom(torque), mode);
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // An acceleration becomes a force first, so that the torque is right; the division below
    // restores the linear part: 3 at mass 4 gives 12, then 3.
    if (IgnoresMass(mode)) force *= mass;
    Accelerate(force / mass, SpinFrom(Cross(worldPoint - WorldCentreOfMass(), force)), mode);
}

void Body::MoveRotation(Quat rotation) {
    Owner().SetRotation(glm::normalize(rotation));
}

bool Body::IsSleeping() const {
    return rigid && rigid->IsAsleep();
}

void Body::WakeUp() {
    if (rigid) rigid->Wake();
}

void Body::OnEnable() {
    rigid = std::make_unique<Rigid>(*this, PhysicsScene::Current());
    rigid->Invalidate();
    // These colliders may have counted as scenery or as part of a body further up until now.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        if (Fixture* fixture = Fixture::Of(collider)) fixture->NoteChange();
    }
}

void Body::OnDisable() {
    rigid.reset();
    Halt();
}

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
    // Inertia and frozen axes belong to the object's axes, so the division happens there.
    const Vec3 local = Owner().ToLocalDirection(angularImpulse);
    return Owner().ToWorldDirection(local * Freedom(frozenRotation) / Inertia());
}

void Body::Accelerate(Vec3 linear, Vec3 angular, ForceMode mode) {
    if (kinematic || (linear == Vec3{0} && angular == Vec3{0})) return;
    // The other two modes add up until the step: two forces of 10 on mass 2 gather an acceleration
    // of 10.
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (atOnce ? velocity : acceleration) += linear;
    (atOnce ? angularVelocity : angularAcceleration) += angular;
    WakeUp();
}

void Body::Halt() {
    velocity = angularVelocity = acceleration = angularAcceleration = Vec3{0};
}

}  // namespace platform
