// The AI driver: what it sees, and what it does with the pedals and the wheel.

#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "population/roads/GizmoObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"

namespace {

constexpr float kStep = Clock::kStepSeconds;

constexpr float kLookEverySeconds = 0.1f;
constexpr float kAheadReach = 5;
constexpr float kSideReach = 3;
constexpr float kBlockedAheadMetres = 2.5f;
constexpr float kBlockedSideMetres = 0.5f;
/// A hit on a side ray swerves the car by how much nearer than this it is.
constexpr float kSwerveWithinMetres = 10;
constexpr float kDegreesPerSwerveMetre = 50;
constexpr float kSwerveRate = 7;
constexpr float kSwerveFadeRate = 10;
constexpr float kNearPlayerSquared = 25;

constexpr float kBrakeSecondsBeforeReversing = 3;
constexpr float kClearSecondsBeforeGoingOn = 1;
constexpr float kStuckSpeed = 0.4f;  ///< In m/s.
constexpr float kStuckSeconds = 1.5f;
constexpr float kBackOffSeconds = 1.4f;

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kFullGasBelowKmh = 10;
constexpr float kCruisingGas = 0.75f;
/// The gas fades over the last tenth of `maxSpeed`.
constexpr float kGasFade = 10;
/// Held below this speed, in m/s, a bike's back pedal would drive it backwards.
constexpr float kBikeRollingSpeed = 1.5f;

constexpr float kDegreesOfFullSteer = 40;
constexpr float kWidestTargetAngle = 100;

}  // namespace

void AIVehicle::Drive() {
    // A route's pulse of the brake is decided after the pedals, so it counts for the next step.
    AIBrake = AIBrake && missionMove && nextNode;
    raycastSteer = SmoothStep(raycastSteer, 0, kSwerveFadeRate * kStep);
    if (!missionMove && wR > kLookEverySeconds) {
        LookForObstacles();
    } else {
        wR += kStep;
    }

    const bool hold = stop || (policeAI ? !Pursues() : !nextNode);
    if (hold || SparesPlayer()) AIBrake = true;
    const bool free = !RearGear || WaitOutBlock();
    const bool backwards = !hold && (missionMove || stopTimer >= kBrakeSecondsBeforeReversing);
    const Pedal pedal = free && !AIBrake ? Pedal::Gas : backwards ? Pedal::Reverse : Pedal::Brake;
    WorkPedals(pedal);
    if (!missionMove) TurnBackIfStuck(pedal);
    Steer();
}

void AIVehicle::OnDrawGizmos() {
    if (!drawGozmos || !raycastPoint) return;
    const Ref<GizmoObject> marker = raycastPoint->Get<GizmoObject>();
    for (const Feeler feeler : kFeelers) {
        const auto [ray, length] = RayOf(feeler);
        Gizmos::Line(ray.origin, ray.PointAt(std::abs(length)),
                     marker ? marker->gizmoColor : kWhite);
    }
}

std::pair<Ray, float> AIVehicle::RayOf(Feeler feeler) const {
    const float side = feeler == Feeler::Left ? -1 : feeler == Feeler::Right ? 1 : 0;
    const float reach = feeler == Feeler::Ahead    ? kAheadReach
                        : feeler == Feeler::Behind ? -rayCastBackLentgh
                                                   : kSideReach;
    const Vec3 heading{side * kSideReach * rayCastAngle, 0, reach * rayCastLentgh};
    return {{raycastPoint->ToWorldPoint(kRight * side),
             raycastPoint->ToWorldDirection(Normalize(heading))},
            heading.z};
}

void AIVehicle::LookForObstacles() {
    for (const Feeler feeler : kFeelers) {
        const auto [ray, length] = RayOf(feeler);
        const auto hit = Physics::Raycast(ray.origin, ray.direction, length,
                                          policeAI ? policeLayerMask : layerMask);
        hitting = hit.has_value();
        if (hit) {
            NoteObstacle(feeler, hit->distance);
        } else {
            RightHitDistance = LeftHitDistance = 0;
        }
    }
    if (!hitting) wR = 0;
}

void AIVehicle::NoteObstacle(Feeler feeler, float distance) {
    switch (feeler) {
        case Feeler::Ahead:
            LeftHitDistance = kAheadReach;
            if (distance < kBlockedAheadMetres) Block(5, 10);
            break;
        case Feeler::Left:
            LeftHitDistance = kSwerveWithinMetres - distance;
            if (distance < kBlockedSideMetres) Block(2, 5);
            break;
        case Feeler::Behind:
            if (vehicleSpeed > 0) AIBrake = true;
            break;
        case Feeler::Right:
            RightHitDistance = distance - kSwerveWithinMetres;
            if (distance < kBlockedSideMetres) Block(2.5f, 5);
            break;
    }
}

void AIVehicle::Block(float leastSeconds, float mostSeconds) {
    if (waitingTime == 0 && !RearGear) {
        waitingTime = Random().Float(leastSeconds, mostSeconds);
        if (horn) horn->Play();
    }
    RearGear = true;
}

bool AIVehicle::SparesPlayer() const {
    return player && mHealth == health && !missionMove &&
           SqrDistance(raycastPoint->Position(), player->Position()) < kNearPlayerSquared;
}

bool AIVehicle::WaitOutBlock() {
    if (missionMove) return false;
    if (waitingTime > 0) {
        // It ends below 0, where no new wait starts: of two cars that block each other, one goes
        // on.
        waitingTime -= kStep;
    } else if (hitting) {
        hittingTimer = 0;
        if (stopTimer <= kBrakeSecondsBeforeReversing) {
            AIBrake = true;
            stopTimer += kStep;
        }
    } else {
        hittingTimer += kStep;
        if (hittingTimer < kClearSecondsBeforeGoingOn) return false;
        RearGear = false;
        stopTimer = 0;
    }
    return !RearGear;
}

/// The rays miss much, such as a wall at the left corner or anything behind. A driver who pushes
/// against something without moving tries the other way.
void AIVehicle::TurnBackIfStuck(Pedal pedal) {
    const bool stuck = pedal != Pedal::Brake && Length(rb->Velocity()) < kStuckSpeed;
    stuckTimer = stuck ? stuckTimer + kStep : 0;
    if (stuckTimer < kStuckSeconds) return;
    stuckTimer = 0;
    RearGear = pedal == Pedal::Gas;
    stopTimer = RearGear ? kBrakeSecondsBeforeReversing + kStep : 0;
    if (RearGear) hittingTimer = kClearSecondsBeforeGoingOn - kBackOffSeconds;
}

float AIVehicle::Gas() const {
    if (carCon && carCon->IsChangingGear()) return 0;
    const float kmh = Length(rb->Velocity()) * kKmhPerMetreASecond;
    return (kmh < kFullGasBelowKmh ? 1 : kCruisingGas) * Clamp01(kGasFade * (1 - kmh / maxSpeed));
}

void AIVehicle::WorkPedals(Pedal pedal) {
    const float gas = pedal == Pedal::Gas ? Gas() : 0;
    if (carCon) {
        carCon->direction = pedal == Pedal::Reverse ? -1 : 1;
        carCon->gasInput = gas;
        carCon->brakeInput = pedal == Pedal::Gas ? 0 : 1;
        if (carCon->HasWheels()) return;
    }
    // A bike, or a car on its own physics, has one control that both slows and reverses it.
    const bool rolling = Dot(rb->Velocity(), Owner().Forward()) > kBikeRollingSpeed;
    const bool back = pedal == Pedal::Reverse || (pedal == Pedal::Brake && rolling);
    AIAccel = back ? -1 : gas;
    AIBrake = pedal == Pedal::Brake;
}

void AIVehicle::Steer() {
    raycastSteer =
        SmoothStep(raycastSteer, (RightHitDistance + LeftHitDistance) * kDegreesPerSwerveMetre,
                   kSwerveRate * kStep);
    const bool backingOff = stopTimer != 0;
    AISteer = SmoothStep(AISteer, (backingOff ? -targetAngle : targetAngle) / kDegreesOfFullSteer,
                         steerSpeed / (policeAI && !backingOff ? 2 : 3));

    const Ref<Object> target = ChooseTarget();
    const Vec3 local = target ? Owner().ToLocalPoint(target->Position()) : Vec3{0};
    const float angle = Degrees(std::atan2(local.x + widthDistance, local.z));
    targetAngle = Clamp(angle + raycastSteer, -kWidestTargetAngle, kWidestTargetAngle);
    if (carCon) carCon->steerInput = Clamp(AISteer, -1, 1) * carCon->direction;
}

/// A vehicle from the pool starts afresh: the lane or the reversed steering of its last life would
/// send it off the road.
void AIVehicle::ResetDriver() {
    RearGear = oneWay = AIBrake = false;
    RightHitDistance = LeftHitDistance = wR = raycastSteer = 0;
    waitingTime = stopTimer = stuckTimer = 0;
    AISteer = targetAngle = widthDistance = maxWidthDistance = 0;
}
