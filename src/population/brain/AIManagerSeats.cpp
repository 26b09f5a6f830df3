// Sitting in a vehicle, deciding to leave it, and being pulled out of it.

#include "character/body/AnimatorHook.h"
#include "character/body/StatesManager.h"
#include "game/map/Minimap.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/BikeComponents.h"

namespace Corvane {
namespace {

constexpr int kFrontPassengerSeat = 1;
constexpr float kAbandonedClearSquared = 400;

// A crew stops this near to the player, and gets out below this many km/h.
constexpr float kCrewStopSquared = 350;
constexpr float kCrewExitSpeed = 3;
// A frightened driver runs for it once his vehicle has been this slow for this long.
constexpr float kStandingSpeedSquared = 10;
constexpr float kTrappedSeconds = 5;

/// The values of "PulledStatus".
enum class PulledClip { Dragged = 1, GettingUp };
constexpr const char* kPulled = "Pulled";
/// Where he is dragged to, seen from the place beside the seat.
constexpr Vec3 kDraggedTo{0, 0.2f, -1};

void Play(Animator& animator, PulledClip clip) {
    animator.SetFloat("PulledStatus", static_cast<float>(clip));
    animator.SetBool(kPulled, true);
    animator.Play(kPulled, seating::kLayer);
}

}  // namespace

void AIManager::CreateSit(Object& car, int sit) {
    navAgent->SetEnabled(false);
    ComponentsStatus(false);
    TakeVehicleComponent(car, sit);
    if (gettingOnCar) {
        seating::Play(*states->anim, seating::CarClip::Sit);
        carStat = AICarStatus::Sit;
    } else {
        seating::Play(*states->anim, seating::BikeClip::Ride);
        bikeStat = AIBikeStatus::Sit;
    }
}

void AIManager::ComponentsStatus(bool active) {
    if (!IsFriend()) dgo->SetEnabled(active);
    // He is not ticked in a seat, so nothing else would take his hands off the weapon.
    if (!active) states->a_hook->SetEnabled(false);
    states->SetOnFoot(active);
}

void AIManager::FastInCar(Object& car) {
    CreateSit(car, kFrontPassengerSeat);
    seating::SitAtOnce(Owner(), *sitPoint);
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
}

void AIManager::FastOut() {
    if (states->curState != CharState::car) return;
    if (m_AIVehicle) AbandonVehicle();
    if (handle) Owner().SetWorldPose(handle->WorldPose());
    seating::Cut(*states->anim);
    StepOntoStreet();

    const bool fights = policeAI ? aiState != AIStates::walkAway : aiState == AIStates::shoot;
    if (IsFriend()) {
        FollowAgain();
    } else if (fights) {
        ChangeAIState(AIStates::shoot);
    } else {
        RunFromPlayer();
    }
}

void AIManager::DeathInCar() {
    carStat = AICarStatus::Dead;
    bikeStat = AIBikeStatus::Dead;
    taxiStat = AITaxi::Dead;
}

void AIManager::TakeVehicleComponent(Object& other, int sit) {
    const Object& vehicle = other.Root();
    m_AIVehicle = vehicle.Get<AIVehicle>();
    m_carControl = vehicle.Get<CarController>();
    carComponents = vehicle.Get<CarComponents>();
    gettingOnCar = static_cast<bool>(carComponents);
    gettingOnBike = !gettingOnCar;
    if (gettingOnCar) {
        BindSeat(sit);
    } else {
        bikeComponents = vehicle.Get<BikeComponents>();
        handle = bikeComponents->leftHandleTrigger;
        sitPoint = bikeComponents->sitPoint;
    }
    ChangeAIState(AIStates::inCar);
}

void AIManager::BindSeat(int sit) {
    sitNumber = sit;
    handle = SeatDoor().exit;
    sitPoint = carComponents->sitPoint.at(sit);
}

Door& AIManager::SeatDoor() const {
    return carComponents->doors.at(sitNumber);
}

void AIManager::Ride() {
    CheckVehicle();
    if (dead) return;
    if (gettingOnCar) {
        GetinCar();
    } else if (gettingOnBike) {
        GetinBike();
    }
}

void AIManager::CheckVehicle() {
    if (gettingIntoOut && (!m_AIVehicle || m_AIVehicle->dead)) {
        states->DeathInVehicle(Fraction::Friend);
    } else if (IsFriend()) {
        return;
    } else if (policeAI) {
        CarVision();
        Distance();
    } else if (m_AIVehicle->react) {
        Stopping();
    }
}

/// Only a chase brings a crew out.
void AIManager::Distance() {
    if (shortDistance || !target) return;
    if (!PoliceManager::IsWanted()) {
        // The car pulls up anyway once the chase is over; what made it stop was this chase's, and
        // the next one finds it free to drive.
        if (m_AIVehicle->policeAI && !m_AIVehicle->missionMove) m_AIVehicle->stop = false;
        return;
    }
    if (mag < kCrewStopSquared) m_AIVehicle->stop = true;
    const float speed = m_carControl ? m_carControl->Speed() : m_AIVehicle->vehicleSpeed;
    shortDistance = m_AIVehicle->stop && speed <= kCrewExitSpeed;
}

void AIManager::Stopping() {
    ts = SqrLength(m_AIVehicle->rb->Velocity()) < kStandingSpeedSquared ? ts + delta : 0;
    if (ts >= kTrappedSeconds) fearGetOut = true;
}

void AIManager::StopDriving() {
    m_AIVehicle->AIActive = false;
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    if (m_carControl && !IsFriend()) m_carControl->AIStop();
}

/// An empty vehicle is cleared away much sooner.
void AIManager::AbandonVehicle() {
    StopDriving();
    if (const auto despawner = m_AIVehicle->Owner().Get<DestroyGameObject>())
        despawner->dis = kAbandonedClearSquared;
}

void AIManager::StartBeingPulled() {
    Animator& animator = *states->anim;
    animator.SetBool(seating::kDriveCar, false);
    animator.SetBool(seating::kDriveBike, false);
    Play(animator, PulledClip::Dragged);
    getOutPoint = handle->Position() + handle->ToWorldDirection(kDraggedTo);
    gettingIntoOut = true;
    StopDriving();
}

/// True once he lies on the street, and the seat is free.
bool AIManager::BeDragged() {
    const float progress = seating::Progress(*states->anim);
    if (progress > 0.3f) seating::StepTowards(Owner(), {getOutPoint, Owner().Rotation()});
    if (progress < 1) return false;
    Play(*states->anim, PulledClip::GettingUp);
    Owner().SetParent({});
    return true;
}

void AIManager::GetUp() {
    if (seating::Progress(*states->anim) <= 0.8f) return;
    states->anim->SetBool(kPulled, false);
    StepOntoStreet();
    getOut = false;
    aiState = AIStates::stay;
    if (target) Reaction(*target, {}, true, true);
}

/// What every way out ends with.
void AIManager::StepOntoStreet() {
    gettingOnCar = gettingOnBike = onTaxi = gettingIntoOut = false;
    carStat = AICarStatus::Idle;
    bikeStat = AIBikeStatus::Idle;
    m_AIVehicle = nullptr;
    Owner().SetParent({});
    states->SetUpright();
    ComponentsStatus(true);
}

void AIManager::RunFromPlayer() {
    states->inp.moveDirection = AwayFrom(pl->Owner());
    ChangeAIState(AIStates::run);
}

void AIManager::FollowAgain() {
    outShooting = false;
    navAgent->SetEnabled(true);
    ChangeAIState(AIStates::follow);
}

}  // namespace Corvane
