/*
 * Takes a taxi or cargo job from the offer through the start to payment or failure, then counts
 * down the wait before the next one. The job objects report back through MissionComplete and
 * MissionFailed, and the controller drives them through OnBtnAction and Deactivate. Success,
 * failure and leaving the vehicle all end in DisableCurMission, which resets the shared state.
 */
#include "missions/jobs/MissionController.h"

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/jobs/VehicleJob.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "missions/starts/CooldownText.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/cars/CarController.h"

namespace {

using namespace Corvane;

constexpr float kMessageSeconds = 4;
/// Seconds to wait after a job is done.
constexpr float kCompletedWait = 15;
/// Dollars for each metre between pick-up and drop-off.
constexpr float kRewardPerMetre = 4;
constexpr float kHornVolume = 1;
/// A ray down from this high above a point finds any ground under it.
constexpr float kGroundProbeMetres = 1000;

bool OffersJob(VehicleType type) {
    return type == VehicleType::Taxi || type == VehicleType::Cargo;
}

Ref<VehicleJob> JobOf(const Ref<Object>& object) {
    return object ? object->Get<VehicleJob>() : nullptr;
}

}  // namespace

void MissionController::OnCreate() {
    inst = this;
    if (timerObj) timerText = timerObj->GetInChildren<Text>(Inactive::Include);
    // No job has started yet, so this only hides what the scene left showing and cancels nothing.
    DisableCurMission(false);
}

void MissionController::OnDestroy() {
    // Only the registered controller clears the pointer, so one destroyed late cannot unregister
    // its successor.
    if (inst.Get() == this) inst = nullptr;
}

void MissionController::OnFrame() {
    // Clamped at zero: with 0.01 s left and a frame of 0.03 s the timer becomes 0, not -0.02.
    timer = timer > 0 ? std::max(0.0f, timer - Clock::RealDelta()) : 0;
}

// With no job running this shows either the waiting time or the start button. During a job a true
// `show` changes nothing, so the calls of each frame do not disturb it, while a false one cancels
// the job.
void MissionController::ShowStartMission(bool show, const AIVehicle& aIVehicle) {
    if (!OffersJob(aIVehicle.vehicleType) || RepeatMissionManager::IsMissionOn()) return;
    if (!missionInProgress) {
        vehicleType = aIVehicle.vehicleType;
        // The first call after the timer reaches zero passes this branch, and so swaps the waiting
        // time for the button.
        if (timer > 0) {
            if (timerText) timerText->SetText(CooldownText(timer));
            Show(timerObj, show);
            return;
        }
        if (btnStartImage)
            btnStartImage->SetSprite(vehicleType == VehicleType::Taxi ? taxiS : cargoS);
        Show(btnStartMission, show);
        Hide(timerObj);
    } else if (!show) {
        DisableCurMission(true);
    }
}

void MissionController::StartMission() {
    PlayerManager* const profile = PlayerManager::inst.Get();
    if (PoliceManager::IsWanted()) {
        if (profile && !profile->mes)
            profile->TextMessage(kMessageSeconds, "Lose your police tail", false);
        return;
    }
    if (GameManager::instance) GameManager::instance->OnOffGarage(false);
    missionInProgress = true;
    // Must come before the job is shown: its OnEnable points the route at the stop zone, and
    // clearing afterwards would wipe that.
    DisableMissionGui();
    const bool cargo = vehicleType == VehicleType::Cargo;
    AnalyticsEvent::Send(cargo ? AnalyticsEvent::CARGO_START : AnalyticsEvent::TAXI_START);
    if (profile)
        profile->TextMessage(kMessageSeconds, cargo ? "Take the cargo" : "Take the passenger",
                             true);
    currentMission = cargo ? missionCargo : missionTaxi;
    Show(currentMission);
}

void MissionController::OnBtnAction() {
    if (hornClip && AudioManager::inst) AudioManager::inst->ActionSound(hornClip, kHornVolume);
    if (const Ref<VehicleJob> job = JobOf(currentMission)) job->OnBtnAction();
}

void MissionController::MissionComplete(float distance) {
    // A job that has already ended cannot pay again.
    if (!missionInProgress) return;
    // The cast drops the fraction: 250.3 m gives 1001.2, which pays 1001.
    const int reward = static_cast<int>(distance * kRewardPerMetre);
    if (PlayerManager* const profile = PlayerManager::inst.Get()) {
        profile->TextMessage(kMessageSeconds, fmt::format("Mission complete, {}$", reward), true);
        profile->TakeMoney(reward);
    }
    timer = kCompletedWait;
    // This calls Deactivate on the job whose Unload or DropOff is still running, so those settle
    // their own state before they report.
    DisableCurMission(false);
    if (GameManager::instance) GameManager::instance->OnOffGarage(true);
    if (PlayerManager::inst && PlayerManager::inst->MayShowEndAdvert())
        AdsManager::Instance->ShowAds(Location::MainMenu);
}

void MissionController::MissionFailed(float time) {
    // A delivered load can still be hit after its job is over; then the waiting time stays as it
    // was.
    if (!missionInProgress) {
        DisableMissionGui();
        return;
    }
    timer = time;
    DisableCurMission(true);
}

void MissionController::PlayerCarInPlace(Ref<Object> playerCar) {
    if (playerCar) {
        if (const Ref<CarController> car = playerCar->Get<CarController>()) car->ShortBrake();
    }
    Show(btnAction);
}

void MissionController::PlayerOutOfPlace() {
    Hide(btnAction);
}

void MissionController::DisableCurMission(bool cancel) {
    // Lowered before Deactivate, so a failure or completion reported while the job shuts down
    // cannot end it twice.
    missionInProgress = false;
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    if (const Ref<VehicleJob> job = JobOf(currentMission)) {
        job->Deactivate();
        if (cancel && PlayerManager::inst)
            PlayerManager::inst->StopMes(kMessageSeconds, "Mission canceled");
    }
    DisableAllMissions();
    DisableMissionGui();
    // Cleared last, once Deactivate has been called through it. A second call then finds no job
    // and shows no message.
    currentMission = nullptr;
}

void MissionController::DisableAllMissions() {
    Hide(missionTaxi);
    Hide(missionCargo);
    Hide(stopPlace);
}

void MissionController::DisableMissionGui() {
    Hide(btnStartMission);
    Hide(btnAction);
    Hide(timerObj);
    if (carLine) carLine->Clear();
}

Vec3 MissionController::CheckGround(Vec3 pos) {
    // The ray starts at `pos` itself and runs down 1000 m on the default layer, so ground above
    // the point is not found.
    const std::optional<RayHit> hit =
        Physics::Raycast(pos, -kUp, kGroundProbeMetres, MaskOf(layers::kDefault));
    return hit ? hit->point : Vec3{0};
}
