// On from either side, and off to the left.

#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/camera/Views.h"
#include "vehicles/parts/BikeComponents.h"

namespace Corvane {
namespace {

using seating::BikeClip;

constexpr float kBikeKeptWithinMetres = 100;

}  // namespace

// Without BikeComponents nothing here is changed and the result is false. The handle to walk to is
// picked by isLeftDoor, so that must be set before the call.
bool DriveVehicle::BindBike(Object& bike) {
    const Ref<BikeComponents> parts = bike.Get<BikeComponents>();
    if (!parts) return false;
    bikeComponents = parts;
    m_AIVehicle = bike.Get<AIVehicle>();
    handleTrigger = isLeftDoor ? parts->leftHandleTrigger : parts->rightHandleTrigger;
    sitPoint = parts->sitPoint;
    KeepWithin(kBikeKeptWithinMetres);
    gettingOnBike = true;
    gettingOnCar = false;
    lastPosition = Owner().Position();
    return true;
}

// Runs one step of the bike's states per call. Riding is the Sit state, and it can't end before
// the Ride clip has played through once, even if GameManager::driving is already false.
void DriveVehicle::GetinBike() {
    switch (playerBikeStatus) {
        case PlayerBikeStatus::Idle:
            if (WalkToHandle()) ReachBike();
            break;
        case PlayerBikeStatus::GettingOn: Mount(); break;
        case PlayerBikeStatus::Sit:
            if (seating::Progress(*m_Animator) >= 1 && !GameManager::driving) StartLeavingBike();
            break;
        case PlayerBikeStatus::GettingOff:
            // He steps off towards the left handle even when he mounted from the right, as one
            // Dismount clip serves both cases.
            if (seating::Dismount(Owner(), *bikeComponents->leftHandleTrigger, *m_Animator))
                FinishLeavingBike();
            break;
        case PlayerBikeStatus::Dead: break;
    }
}

// While the bike has a rider the state stays Idle, so this is entered again whenever WalkToHandle
// reports true. waitOut lets the first such call start the pulling off and turns the later ones
// away until the rider is gone. Then it is cleared and the mounting begins.
void DriveVehicle::ReachBike() {
    if (bikeComponents->Rider()) {
        if (std::exchange(waitOut, true)) return;
        seating::Play(*m_Animator, isLeftDoor ? BikeClip::PullOffLeft : BikeClip::PullOffRight);
        PullOccupantOut();
        inOutEvent.Raise(true);
        return;
    }
    t = 0;
    waitOut = false;
    Owner().SetParent(sitPoint);
    seating::Play(*m_Animator, isLeftDoor ? BikeClip::MountLeft : BikeClip::MountRight);
    playerBikeStatus = PlayerBikeStatus::GettingOn;
}

void DriveVehicle::Mount() {
    const float progress = seating::Progress(*m_Animator);
    if (progress < 1) {
        // The mounting clip plays at ground level, so the target is 0.75 below the sit point. At a
        // progress of 0.3 he still stands where he was, and at 0.5 he is moving in.
        // HandControlsToBike then lifts him into the saddle when the clip is over.
        const Pose underSaddle{sitPoint->Position() - kUp * seating::kSaddleDrop,
                               sitPoint->Rotation()};
        if (progress > 0.4f) seating::StepTowards(Owner(), underSaddle);
        return;
    }
    inOutEvent.Raise(true);
    HandControlsToBike();
    MarkGarages(true);
    m_AIVehicle->react = true;
    gettingIntoOut = false;
    GameManager::instance->canCheckObstcl = true;
}

void DriveVehicle::HandControlsToBike() {
    GameManager& hub = *GameManager::instance;
    seating::SitAtOnce(Owner(), *sitPoint);
    // This also starts the progress afresh, which the Sit state waits on before he may get off.
    seating::Play(*m_Animator, BikeClip::Ride);
    ShowHud(hub.Car_UI);
    hub.vehicleCamera->Frame(bikeComponents->cameraViewSetting);
    views::Following(bikeComponents->Owner());
    hub.TakeTargetVehicle();
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    playerBikeStatus = PlayerBikeStatus::Sit;
}

void DriveVehicle::StartLeavingBike() {
    seating::Play(*m_Animator, BikeClip::Dismount);
    // Undoes the lift into the saddle: the Dismount clip expects him 0.75 lower, and its steps
    // start from there.
    Owner().Move(-kUp * seating::kSaddleDrop);
    gettingIntoOut = true;
    MarkGarages(false);
    GameManager::instance->canCheckObstcl = false;
    views::OnFoot();
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    playerBikeStatus = PlayerBikeStatus::GettingOff;
}

void DriveVehicle::FinishLeavingBike() {
    HideHud(GameManager::instance->Car_UI);
    GameManager::instance->canCheckObstcl = true;
    StandOnOwnFeet();
    ForgetVehicle();
    playerBikeStatus = PlayerBikeStatus::Idle;
}

}  // namespace Corvane
