/*
 * Turns a joint between two bodies, or between a body and the world, into a Bullet six-axis
 * constraint, and takes it down again. CaptureRestPose stores the joint's frame relative to each
 * side; Refresh builds the constraint from those frames and Dismantle drops it but keeps them, so
 * rebuilding does not shift the rest pose. The constraint points at the Bullet bodies of both
 * sides, so it has to go before either of them does.
 */
#include "platform/physics/simulation/Link.h"

#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// In newton-metres. A little stiffness is what lets a ragdoll come to rest.
constexpr btScalar kFrictionTorquePerKilogram = 0.1;
/// Limbs that press on one another go on trembling, so they fall asleep sooner than lone bodies.
constexpr btScalar kLinkedSleepMetresPerSecond = 0.35;
constexpr btScalar kLinkedSleepRadiansPerSecond = 3;
constexpr int kSolverIterations = 24;
constexpr int kFirstAngularAxis = 3;

/// The rotation that turns x onto `axis`, and y towards `secondaryAxis`.
Quat FrameOf(const JointSettings& settings) {
    const Vec3 z = Normalize(Cross(settings.axis, settings.secondaryAxis));
    // Parallel axes have no cross product to serve as z, so any frame with x on the axis has to
    // do.
    if (z == Vec3{0}) return FromToRotation(kRight, settings.axis);
    return LookRotation(z, Cross(z, settings.axis));
}

// Bullet puts a body's origin at its centre of mass. With the centre at (0, 1, 0), a frame at (0,
// 3, 0) from the object becomes (0, 2, 0).
btTransform AroundCentreOfMass(const btTransform& frame, const Body& body) {
    return ToBullet(Pose{-body.CentreOfMass()}) * frame;
}

}  // namespace

void Link::CaptureRestPose() {
    Dismantle();
    const JointSettings& settings = joint.Settings();
    inOwn = ToBullet(Pose{settings.anchor * joint.Owner().Scale(), FrameOf(settings)});
    inConnected = ToBullet(joint.Owner().WorldPose()) * inOwn;
    tiedToWorld = !settings.connected;
    if (tiedToWorld) return;
    inConnected = ToBullet(settings.connected->Owner().WorldPose()).inverseTimes(inConnected);
}

void Link::SwitchOn() {
    scene.Enlist(*this);
}

void Link::SwitchOff() {
    Dismantle();
    scene.Discharge(*this);
}

void Link::Refresh() {
    if (constraint) return;
    if (!ownBody) ownBody = joint.Owner().Get<Body>();
    // A missing body has no rigid, so the first test also guards the second.
    if (!Rigid::Of(ownBody) || ownBody->IsKinematic()) return;
    connected = Rigid::Of(joint.Settings().connected);
    // A partner that is named but not live makes the link wait; only a joint that names none is
    // tied to the ground.
    if (!connected && !tiedToWorld) return;
    own = Rigid::Of(ownBody);

    btRigidBody& base = connected ? connected->Counterpart() : scene.dynamics.Ground();
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        base, own->Counterpart(),
        connected ? AroundCentreOfMass(inConnected, connected->body) : inConnected,
        AroundCentreOfMass(inOwn, *ownBody));
    SetRanges(kFrictionTorquePerKilogram * ownBody->Mass());
    constraint->setOverrideNumSolverIterations(kSolverIterations);
    scene.dynamics.addConstraint(constraint.get(), true);
    scene.dynamics.ForgetContactsOf(own->Counterpart());
    for (btRigidBody* side : {&base, &own->Counterpart()}) {
        side->setSleepingThresholds(kLinkedSleepMetresPerSecond, kLinkedSleepRadiansPerSecond);
    }

    own->links.push_back(this);
    if (connected) connected->links.push_back(this);
    Wake();
}

void Link::Dismantle() {
    // Comes ahead of the early return, so the next step tries again even when there was nothing to
    // take down.
    scene.NoteLinksChanged();
    if (!constraint) return;
    // A sleeping body that hung from the joint would otherwise stay in mid-air.
    Wake();
    scene.dynamics.removeConstraint(constraint.get());
    constraint.reset();
    std::erase(own->links, this);
    if (connected) std::erase(connected->links, this);
}

void Link::Wake() {
    own->Wake();
    if (connected) connected->Wake();
}

void Link::SetRanges(btScalar frictionTorque) {
    const JointSettings& settings = joint.Settings();
    for (int axis = 0; axis < 3; ++axis) {
        constraint->setLimit(axis, settings.linear[axis].low, settings.linear[axis].high);

        // Bullet measures its angles the other way round.
        const JointRange& range = settings.angular[axis];
        const int index = kFirstAngularAxis + axis;
        // Negating swaps the ends: 20 to 45 degrees becomes -45 to -20, in radians, with the lower
        // limit still first.
        constraint->setLimit(index, -Radians(range.high), -Radians(range.low));
        // The motor's target speed stays at zero, so it only resists turning, as friction does. A
        // locked axis needs none.
        constraint->enableMotor(index, range.low != range.high);
        constraint->setMaxMotorForce(index, frictionTorque);
    }
}

}  // namespace platform
