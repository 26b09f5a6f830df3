// The ways out of a car and off a bike.

#include "character/body/StatesManager.h"
#include "game/map/Minimap.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/Seating.h"

namespace Corvane {
namespace {

using seating::BikeClip;
using seating::CarClip;

// Seats 0 and 1.
constexpr int kFrontSeats = 2;
/// The car that he has just left may still be rolling.
constexpr float kSparedByCarsSeconds = 1.5f;
constexpr float kLiftOffSaddle = 0.2f;

}  // namespace

// One step of the seat machine, run by `Ride` while `gettingOnCar` is set. Leaving by himself
// takes him from Sit through OutCar, and CloseDoor if he shuts it; being pulled out takes him from
// Sit through Pulled to StandUp. Each step waits for its clip.
void AIManager::GetinCar() {
    Animator& animator = *states->anim;
    const float progress = seating::Progress(animator);
    switch (carStat) {
        case AICarStatus::Sit:
            // A reason to leave that comes up while he is still sitting down waits until that clip
            // has ended.
            if (progress >= 1) ConsiderLeavingCar();
            break;
        case AICarStatus::OutCar:
            if (seating::ClimbOut(Owner(), SeatDoor(), progress)) FinishClimbingOut();
            break;
        case AICarStatus::CloseDoor:
            if (seating::ShutFromOutside(SeatDoor(), animator)) FinishClosingDoor();
            break;
        case AICarStatus::Dead:
            animator.SetBool(seating::kDriveCar, false);
            // `Ride` no longer calls this for him once the flag is cleared.
            gettingOnCar = false;
            break;
        case AICarStatus::Pulled:
            if (!BeDragged()) break;
            // It has to be set now: `GetUp` ends in `StepOntoStreet`, which empties `m_AIVehicle`.
            m_AIVehicle->react = true;
            carStat = AICarStatus::StandUp;
            break;
        case AICarStatus::StandUp: GetUp(); break;
        default: break;
    }
}

void AIManager::ConsiderLeavingCar() {
    if (IsFriend()) {
        if (outShooting) StartLeavingCar();
        return;
    }
    // The condition reads as police: `shortDistance`; all others: `fearGetOut` or `outShooting`.
    if (policeAI ? shortDistance : fearGetOut || outShooting) {
        // Of a police crew only the driver gives up the car, so a passenger who climbs out does
        // not stop it under him.
        if (!policeAI || sitNumber == 0) AbandonVehicle();
        gettingIntoOut = true;
        StartLeavingCar();
    }
    // Tested last, so that being pulled out replaces an exit begun in this same call.
    if (getOut) {
        StartBeingPulled();
        carStat = AICarStatus::Pulled;
    }
}

void AIManager::StartLeavingCar() {
    seating::Play(*states->anim, SeatDoor().left ? CarClip::GetOutLeft : CarClip::GetOutRight);
    carComponents->openDoor->Play();
    carStat = AICarStatus::OutCar;
}

/// Those in a hurry leave the door open.
void AIManager::FinishClimbingOut() {
    // An officer in seat 0 or 1 goes straight to the fight, while one in seat 2 shuts his door
    // first. A frightened civilian leaves it open, one who gets out to shoot shuts it, and the
    // partner always does.
    const bool inAHurry = !IsFriend() && (policeAI ? sitNumber < kFrontSeats : fearGetOut);
    if (!inAHurry) {
        seating::Play(*states->anim, CarClip::PushShut);
        carStat = AICarStatus::CloseDoor;
        return;
    }
    LeaveCarBehind();
    if (policeAI) {
        ChangeAIState(ReadyToFight());
    } else {
        RunFromPlayer();
    }
}

void AIManager::FinishClosingDoor() {
    SeatDoor().open = false;
    carComponents->closeDoor->Play();
    LeaveCarBehind();
    if (IsFriend()) {
        FollowAgain();
        // `FastInCar` took his icon off the map.
        if (const auto minimap = Minimap::Inst()) minimap->AddObject(Owner(), icon::kPartner);
    } else {
        ChangeAIState(ReadyToFight());
    }
}

/// An officer who steps out after the chase is over leaves, as those on foot did when it ended.
AIStates AIManager::ReadyToFight() const {
    return policeAI && !PoliceManager::IsWanted() ? AIStates::walkAway : AIStates::shoot;
}

void AIManager::LeaveCarBehind() {
    states->anim->SetBool(seating::kDriveCar, false);
    StepOntoStreet();
    // Until this runs out `OnContactEnter` ignores vehicles.
    collTimer = kSparedByCarsSeconds;
}

void AIManager::GetinBike() {
    switch (bikeStat) {
        case AIBikeStatus::Sit:
            if (seating::Progress(*states->anim) >= 1) ConsiderLeavingBike();
            break;
        case AIBikeStatus::GettingOff:
            if (seating::Dismount(Owner(), *handle, *states->anim)) FinishDismounting();
            break;
        case AIBikeStatus::Pulled:
            if (BeDragged()) bikeStat = AIBikeStatus::StandUp;
            break;
        case AIBikeStatus::StandUp: GetUp(); break;
        default: break;
    }
}

// Being pulled off is tested first here and excludes the other ways. The bike's rider is its
// driver, so both branches stop the driving.
void AIManager::ConsiderLeavingBike() {
    if (getOut) {
        Owner().Move(kUp * (kLiftOffSaddle - seating::kSaddleDrop));
        StartBeingPulled();
        bikeStat = AIBikeStatus::Pulled;
    } else if (fearGetOut || outShooting) {
        seating::Play(*states->anim, BikeClip::Dismount);
        Owner().Move(-kUp * seating::kSaddleDrop);
        gettingIntoOut = true;
        StopDriving();
        bikeStat = AIBikeStatus::GettingOff;
    }
}

void AIManager::FinishDismounting() {
    StepOntoStreet();
    if (outShooting) ChangeAIState(AIStates::shoot);
    // Asked for last, so that fear comes after the wish to shoot when both flags are set.
    if (fearGetOut) ChangeAIState(AIStates::run);
}

}  // namespace Corvane
