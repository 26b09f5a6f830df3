#include "platform/core/Clock.h"
#include "platform/physics/Physics.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kMostRadiansPerSecond = 25;
/// A kinematic body that went further in one step was teleported, and gives no push.
constexpr float kLongestPushMetres = 0.5f;

float ShareKept(float drag) {
    return Clamp01(1 - drag * kStep);
}

float ThicknessOf(const Fixture* solid) {
    const Vec3 size = solid->GetVolume().GetShape().BoundsAt({}).Size();
    return std::min({size.x, size.y, size.z});
}

}  // namespace

void Rigid::BeforeStep() {
    if (body.kinematic) return FollowObject();
    const Pose& pose = body.Owner().WorldPose();
    if (!IsSamePose(pose, agreed)) {
        agreed = pose;
        simulated->setCenterOfMassTransform(CentreAt(pose));
        Wake();
    }
    if (simulated->isActive()) Accelerate();
}

void Rigid::FollowObject() {
    const Pose& pose = body.Owner().WorldPose();
    const bool moved = !IsSamePose(pose, agreed);
    if (!moved && !simulated->isActive()) return;

    btVector3 linear{0, 0, 0};
    btVector3 angular{0, 0, 0};
    const btTransform place = CentreAt(pose);
    if (moved && Distance(pose.position, agreed.position) <= kLongestPushMetres) {
        btTransformUtil::calculateVelocity(simulated->getWorldTransform(), place, kStep, linear,
                                           angular);
    }
    agreed = pose;
    simulated->setWorldTransform(place);
    simulated->setLinearVelocity(linear);
    simulated->setAngularVelocity(angular);
    // While it is active it wakes whatever it touches or holds.
    simulated->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    for (Link* link : links) link->Wake();
}

void Rigid::Accelerate() {
    Vec3 acceleration = std::exchange(body.acceleration, Vec3{0});
    if (body.gravity) acceleration += Physics::kGravity;
    body.velocity += acceleration * kStep;
    body.velocity *= ShareKept(body.drag) * Freedom(body.frozenPosition);

    Vec3 spin = body.angularVelocity + std::exchange(body.angularAcceleration, Vec3{0}) * kStep;
    spin = agreed.rotation * (Inverse(agreed.rotation) * spin * Freedom(body.frozenRotation));
    spin *= ShareKept(body.angularDrag);
    body.angularVelocity = MoveTowards(Vec3{0}, spin, kMostRadiansPerSecond);

    simulated->setLinearVelocity(ToBullet(body.velocity));
    simulated->setAngularVelocity(ToBullet(body.angularVelocity));
}

void Rigid::AfterStep() {
    if (body.kinematic) return;
    const float ownRise = std::max(body.velocity.y, 0.0f);
    body.velocity = FromBullet(simulated->getLinearVelocity());
    body.angularVelocity = FromBullet(simulated->getAngularVelocity());
    if (walker) body.velocity.y = std::min(body.velocity.y, ownRise);

    // A sleeper has to be put back when a body above it has carried its object off.
    Object& object = body.Owner();
    if (!simulated->isActive() && IsSamePose(object.WorldPose(), agreed)) return;
    StopAtFirstObstacle();
    object.SetWorldPose(FromBullet(simulated->getWorldTransform() * ToBullet(Pose{-centre})));
    agreed = object.WorldPose();
}

/// Sweeps a ball from deep inside the body along the step's motion. Stopping where that hits leaves
/// the body a little way into the obstacle, so the next step finds an ordinary contact.
void Rigid::StopAtFirstObstacle() {
    if (solids.empty()) return;
    const Fixture& core = **std::ranges::max_element(solids, {}, ThicknessOf);
    const btVector3 middle = ToBullet(core.GetVolume().GetShape().BoundsAt({}).Centre());
    const Vec3 from = FromBullet(core.GetVolume().Transform() * middle);
    const Vec3 to = FromBullet(simulated->getWorldTransform() * (PlaceOfPart(core) * middle));
    const float travel = Distance(from, to);
    Sweep sweep{from, Normalize(to - from), travel, ThicknessOf(&core) / 4};
    if (travel <= sweep.radius) return;

    scene.solids.Along(sweep, [&](const Fixture& other) {
        const Rigid* owner = other.GetRigid();
        if (owner == this || !scene.layers.Collide(core.Layer(), other.Layer())) return;
        if (owner && !owner->body.kinematic && !body.continuous) return;
        if (const auto hit = other.GetVolume().Cast(sweep)) sweep.length = hit->distance;
    });
    simulated->translate(ToBullet(sweep.direction * (sweep.length - travel)));
}

}  // namespace platform
