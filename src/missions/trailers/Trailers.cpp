/*
 * Couples a trailer to the player's car, or uncouples it, when the car stands properly in a marked
 * zone. Each box keeps a flag and tells its zone about a change; the zone acts once no box is left
 * unfilled, then destroys its own object. What the car already tows decides the direction.
 * Coupling rests on the scene tree as well as on the joint: the trailer becomes a sibling of the
 * hitch, and later zones find it there by name.
 */
#include "missions/trailers/Trailers.h"

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/wheels/CarDrive.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/CarComponents.h"
#include "vehicles/parts/HandleTags.h"

namespace Corvane {
namespace {

constexpr float kTowedMassKg = 160;
constexpr float kHitchYawDegrees = 50;
constexpr float kHitchTiltDegrees = 10;

/// The trailer that the car of this hitch tows, if any.
Ref<Object> TowedBy(const Object& hitch) {
    // The hitch's parent is the car node that also holds a coupled trailer, so the search starts
    // there and not at the hitch.
    const Ref<Object> car = hitch.Parent();
    return car ? car->FindChild(kTrailerName) : nullptr;
}

}  // namespace

void TrailerWheels::OnFrame() {
    // Uncoupling empties `leftWheel`, which stops the copying and leaves the trailer's wheels at
    // their last angle.
    if (!leftWheel) return;
    if (leftWheelTr) leftWheelTr->SetLocalRotation(leftWheel->LocalRotation());
    if (rightWheelTr && rightWheel) rightWheelTr->SetLocalRotation(rightWheel->LocalRotation());
}

void TrailerDeath::OnDestroy() {
    // A success clears what the mission placed, and leaving the scene clears everything: neither
    // loses the mission.
    if (!RepeatMissionManager::LossFailsMission() || !PlayerManager::inst) return;
    PlayerManager::inst->Death(false);
}

void StopPlaceTrailer::OnCreate() {
    boxCollider = Owner().GetAllInChildren<TriggerPlaceTrailer>(Inactive::Include);
}

void StopPlaceTrailer::Triggered() {
    // One unfilled box is enough to wait. A box that no longer exists does not hold the zone back.
    for (const Ref<TriggerPlaceTrailer>& box : boxCollider) {
        if (box && !box->triggered) return;
    }
    const Ref<GameManager> city = GameManager::instance;
    if (!city || !city->player) return;
    pointAttach = city->player->Root().FindChild(kHitchName);
    if (!pointAttach) return;
    bool attached = false;
    // A car that already tows drops its trailer, even if this zone has one to offer. With nothing
    // to drop or couple, the zone stays in place and can fire later.
    if (TowedBy(*pointAttach)) {
        Deattach();
    } else if (trailerPoint) {
        Attach();
        attached = true;
    } else {
        return;
    }
    if (attached && wheels) {
        if (const Ref<CarDrive> drive = pointAttach->Root().Get<CarDrive>()) {
            const Ref<Object> rearLeft = drive->RearLeftWheelTransform();
            const Ref<Object> rearRight = drive->RearRightWheelTransform();
            // The follower copies local rotations from the parents of the car's wheel transforms,
            // not from the transforms themselves.
            wheels->leftWheel = rearLeft ? rearLeft->Parent() : nullptr;
            wheels->rightWheel = rearRight ? rearRight->Parent() : nullptr;
        }
    }
    if (const Ref<Minimap> minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    if (RepeatMissionManager::inst) RepeatMissionManager::inst->trig = true;
    Owner().Destroy();
}

void StopPlaceTrailer::Attach() {
    Object& trailer = *trailerPoint;
    Object& car = pointAttach->Root();
    // This must be the hitch's parent, because `TowedBy` looks for the trailer among its children.
    trailer.SetParent(pointAttach->Parent());
    trailer.SetPosition(pointAttach->Position());
    trailer.Add<TrailerDeath>();
    // The first axis points up, so the first range is the turn to either side, up to 50 degrees.
    // The other two leave 10 degrees for pitch and roll on uneven ground.
    JointSettings hitch{.connected = car.Get<Body>(), .axis = kUp, .secondaryAxis = kForward};
    hitch.angular = {JointRange{-kHitchYawDegrees, kHitchYawDegrees},
                     JointRange::Within(kHitchTiltDegrees), JointRange::Within(kHitchTiltDegrees)};
    trailer.Add<Joint>(hitch);
    if (const Ref<Body> body = trailer.Get<Body>()) body->SetMass(kTowedMassKg);
}

void StopPlaceTrailer::Deattach() {
    const Ref<Object> trailer = TowedBy(*pointAttach);
    if (!trailer) return;
    if (const Ref<TrailerWheels> follower = trailer->Get<TrailerWheels>()) {
        follower->leftWheel = nullptr;
        follower->rightWheel = nullptr;
    }
    trailer->SetParent(nullptr);
    // Outside the car's tree the trailer no longer goes with the car, so it is handed to the
    // mission's own list of objects.
    if (RepeatMissionManager::inst)
        RepeatMissionManager::inst->missionObjects.emplace_back(trailer);
    if (const Ref<Joint> joint = trailer->Get<Joint>()) joint->Destroy();
}

void TriggerPlaceTrailer::OnEnable() {
    if (!spt) spt = Owner().GetInParents<StopPlaceTrailer>();
}

bool TriggerPlaceTrailer::Counts(const Collider& other) const {
    const Object& car = other.Owner().Root();
    if (!car.HasTag(tags::kVehicle) || !car.Get<CarComponents>()) return false;
    const Ref<AIVehicle> vehicle = car.Get<AIVehicle>();
    if (!vehicle || vehicle->vehicleStatus != VehicleStatus::Player) return false;
    const bool leftHandle = other.Owner().HasTag(tags::kLeftHandle);
    const bool rightHandle = other.Owner().HasTag(tags::kRightHandle);
    // `left` is tested first, so it wins if both are set. A box with neither refuses handles, so a
    // door handle alone cannot fill it.
    if (left) return leftHandle;
    if (right) return rightHandle;
    return !leftHandle && !rightHandle;
}

void TriggerPlaceTrailer::OnTriggerEnter(Collider& other) {
    if (triggered || !Counts(other)) return;
    // Set before the call, because the zone reads this flag along with those of the other boxes.
    triggered = true;
    if (spt) spt->Triggered();
}

void TriggerPlaceTrailer::OnTriggerExit(Collider& other) {
    if (!triggered || !Counts(other)) return;
    triggered = false;
    if (spt) spt->Triggered();
}

}  // namespace Corvane
