// In by the nearer front door, and out by the driver's.

#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "missions/jobs/MissionController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceCarForSale.h"
#include "population/police/PoliceLight.h"
#include "population/spawning/Headcount.h"
#include "population/traffic/AIVehicle.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/camera/Views.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/CarEnable.h"

namespace Corvane {
namespace {

using seating::CarClip;

/// Further from the handle than this, squared, he has lost the car.
constexpr float kWithinReachSquared = 0.3f;
// Passed to KeepWithin when a car is bound, in place of the bike's 100.
constexpr float kCarKeptWithinMetres = 150;

}  // namespace

// Does nothing unless the bound car has a police light; DropPoliceLight clears the pointer when he
// starts to get out.
void DriveVehicle::LightOffOn() {
    if (pl) pl->LightOnOff();
}

// CarEnable is run before the parts are looked up, and it stays run even if there are no
// CarComponents and the result is false.
bool DriveVehicle::BindCar(Object& car) {
    if (const auto dormant = car.Get<CarEnable>()) dormant->Enable();
    const Ref<CarComponents> parts = car.Get<CarComponents>();
    if (!parts) return false;
    if (car.Get<PoliceCarForSale>()) MarkStation(true);
    carComponents = parts;
    m_AIVehicle = car.Get<AIVehicle>();
    m_CarControl = car.Get<CarController>();
    // BoardingDoor reads carComponents and isLeftDoor, so both must be set by now. The seat is
    // number 0 whichever door he uses.
    handleTrigger = BoardingDoor().exit;
    sitPoint = parts->sitPoint.at(0);
    pl = parts->policeLight;
    Show(migalkaBtn, static_cast<bool>(pl));
    KeepWithin(kCarKeptWithinMetres);
    gettingOnCar = true;
    gettingOnBike = false;
    lastPosition = Owner().Position();
    return true;
}

void DriveVehicle::GetinCar() {
    // Read once, ahead of the switch. A case that starts a new clip must therefore leave the next
    // state to a later call, or that state would judge the new clip by the progress of the old
    // one.
    const float progress = seating::Progress(*m_Animator);
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            if (WalkToHandle()) ReachDoor();
            break;
        case PlayerCarStatus::OpenDoor:
            if (seating::OpenFromOutside(BoardingDoor(), progress)) ClearSeat();
            break;
        case PlayerCarStatus::inCar:
            if (!seating::ClimbIn(Owner(), *sitPoint, progress)) break;
            seating::Play(*m_Animator, isLeftDoor ? CarClip::PullShutLeft : CarClip::PullShutRight);
            playerCarStatus = PlayerCarStatus::RollDoor;
            break;
        case PlayerCarStatus::RollDoor:
            if (seating::ShutFromInside(BoardingDoor(), progress)) TakeOverCar();
            break;
        case PlayerCarStatus::Sit:
            // The Sit clip has to play through once before a job is offered or he can get out.
            // After that the offer is repeated on each call while he sits.
            if (progress < 1) break;
            OfferJob(true);
            if (!GameManager::driving) StartLeavingCar();
            break;
        case PlayerCarStatus::OutCar:
            if (seating::ClimbOut(Owner(), DriversDoor(), progress)) ReleaseCarControls();
            break;
        case PlayerCarStatus::CloseDoor:
            if (seating::ShutFromOutside(DriversDoor(), *m_Animator)) FinishLeavingCar();
            break;
        case PlayerCarStatus::Dead: break;
    }
}

void DriveVehicle::ReachDoor() {
    t = 0;
    inOutEvent.Raise(true);
    // Set before ClearSeat is called, because ClearSeat may move on to inCar and a later
    // assignment would undo that. If the seat is taken, the state stays OpenDoor and GetinCar
    // comes back to ClearSeat.
    playerCarStatus = PlayerCarStatus::OpenDoor;
    if (BoardingDoor().open) {
        ClearSeat();
        return;
    }
    seating::Play(*m_Animator, isLeftDoor ? CarClip::OpenLeft : CarClip::OpenRight);
    carComponents->openDoor->Play();
}

/// With the door open: he waits until the driver is out, and then climbs in.
void DriveVehicle::ClearSeat() {
    // Marked even if he then waits or gives up, so a later ReachDoor skips the opening clip for
    // this door.
    BoardingDoor().open = true;
    if (sitPoint->ChildCount() > 0) {
        // The first call with somebody in the seat starts the pulling out, and later calls just
        // wait for the seat to lose its child. The new clip starts its progress from the
        // beginning, so OpenFromOutside holds him back until it has played.
        if (std::exchange(waitOut, true)) return;
        seating::Play(*m_Animator, CarClip::PullDriverOut);
        PullOccupantOut();
        return;
    }
    // The car may have moved while he waited. The limit is a squared distance, about 0.55 metres:
    // at 0.5 he climbs in, as 0.25 is below 0.3, and at 0.6 he gives up, as 0.36 is not.
    if (SqrDistance(Owner().Position(), handleTrigger->Position()) >= kWithinReachSquared) {
        GiveUpBoarding();
        return;
    }
    waitOut = false;
    // He becomes the seat's child before the clip starts, because ClimbIn turns him in the seat's
    // own frame.
    Owner().SetParent(sitPoint);
    seating::Play(*m_Animator, isLeftDoor ? CarClip::ClimbInLeft : CarClip::ClimbInRight);
    playerCarStatus = PlayerCarStatus::inCar;
}

// Runs once the door has been pulled shut from inside. HandControlsToCar sets the Sit state, so
// the RollDoor case is not entered again.
void DriveVehicle::TakeOverCar() {
    BoardingDoor().open = false;
    inOutEvent.Raise(false);
    carComponents->closeDoor->Play();
    HandControlsToCar();
    m_CarControl->SSSInit(true);
    MarkGarages(true);
    // A car with policeAI set is taken off the headcount and flagged notPol when he takes it over.
    if (m_AIVehicle->policeAI) {
        m_AIVehicle->notPol = true;
        Headcount::Leave(m_AIVehicle->Owner());
    }
    gettingIntoOut = false;
    if (const auto partner = PartnerManager::inst) partner->JoinRide(carComponents->Owner());
}

void DriveVehicle::HandControlsToCar() {
    // Puts him exactly in the seat, whatever small distance the climbing steps left over.
    seating::SitAtOnce(Owner(), *sitPoint);
    seating::Play(*m_Animator, CarClip::Sit);
    ShowHud(GameManager::instance->Car_UI);
    views::BehindCar(carComponents->Owner());
    m_CarControl->canControl = true;
    m_CarControl->StartEngine();
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    playerCarStatus = PlayerCarStatus::Sit;
}

// Begins the way out, while the car is still bound: the lines below need its parts, its light and
// its AIVehicle. Control of the car is not taken away until ReleaseCarControls, when the climbing
// out is over.
void DriveVehicle::StartLeavingCar() {
    if (carComponents->Owner().Get<PoliceCarForSale>()) {
        MarkStation(false);
        AnalyticsEvent::Send("Sit_in_police_car");
    }
    OfferJob(false);
    inOutEvent.Raise(true);
    gettingIntoOut = true;
    DropPoliceLight();
    MarkGarages(false);
    GameManager::instance->canCheckObstcl = false;
    seating::Play(*m_Animator, CarClip::GetOutLeft);
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    carComponents->openDoor->Play();
    if (const auto partner = PartnerManager::inst) partner->EndRide();
    playerCarStatus = PlayerCarStatus::OutCar;
}

/// The engine is left running.
void DriveVehicle::ReleaseCarControls() {
    seating::Play(*m_Animator, CarClip::PushShut);
    views::OnFoot();
    m_CarControl->canControl = false;
    m_CarControl->SSSInit(false);
    playerCarStatus = PlayerCarStatus::CloseDoor;
}

void DriveVehicle::FinishLeavingCar() {
    inOutEvent.Raise(false);
    // ClimbOut marked this door as open. Clearing the mark makes the next boarding play the
    // opening clip again.
    DriversDoor().open = false;
    carComponents->closeDoor->Play();
    GameManager::instance->canCheckObstcl = true;
    HideHud(GameManager::instance->Car_UI);
    StandOnOwnFeet();
    ForgetVehicle();
    playerCarStatus = PlayerCarStatus::Idle;
}

// Does nothing without a MissionController or when the car has no AIVehicle.
void DriveVehicle::OfferJob(bool show) const {
    if (MissionController::inst && m_AIVehicle)
        MissionController::inst->ShowStartMission(show, *m_AIVehicle);
}

void DriveVehicle::DropPoliceLight() {
    if (pl) pl->LightOff();
    pl = nullptr;
    Hide(migalkaBtn);
}

// Needs a bound car whose doors are ordered left first, then right.
Door& DriveVehicle::BoardingDoor() const {
    return carComponents->doors.at(isLeftDoor ? 0 : 1);
}

// Getting out uses door 0 whichever side he came in by, which matches the GetOutLeft clip.
Door& DriveVehicle::DriversDoor() const {
    return carComponents->doors.at(0);
}

}  // namespace Corvane
