/*
 * Runs one delivery each time the object is enabled. It picks both zones, brings the stop zone to
 * the first and sets a load beside it. The first button press hides the load and moves the stop
 * zone on; the second sets down a copy and reports the distance.
 */
#include "missions/jobs/MissionCargo.h"

#include "missions/jobs/MissionController.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"

namespace Corvane {

void MissionCargo::OnEnable() {
    cargoTaked = false;
    if (carGetPoints.empty()) carGetPoints = ZonesUnder(containerCarGetPoints);
    if (carSetPoints.empty()) carSetPoints = ZonesUnder(containerCarSetPoints);
    if (carGetPoints.empty() || carSetPoints.empty() || !stopPlace) return;

    carGetPoint = Random().Pick(carGetPoints);
    carGetPos = PointIn(*carGetPoint);
    MoveStopPlace(*stopPlace, carGetPos, *carGetPoint);

    carSetPoint = FarZone(carSetPoints, carGetPos, metersBetween);
    carSetPos = PointIn(*carSetPoint);
    distance = Length(carSetPos - carGetPos);

    // Must follow MoveStopPlace: the load's place hangs under the stop zone and moves with it.
    MakeCargo();
}

void MissionCargo::OnStart() {
    if (!cargo) MakeCargo();
}

void MissionCargo::MakeCargo() {
    if (cargoPrefabs.empty() || !passengerGetPoint) return;
    cargo = SetDown(Random().Pick(cargoPrefabs));
}

Object& MissionCargo::SetDown(const Recipe& recipe) const {
    return Object::Spawn(recipe, MissionController::CheckGround(passengerGetPoint->Position()),
                         passengerGetPoint->Rotation());
}

void MissionCargo::OnBtnAction() {
    if (cargoTaked) {
        Unload();
    } else {
        Load();
    }
}

void MissionCargo::Load() {
    cargoTaked = true;
    MoveStopPlace(*stopPlace, carSetPos, *carSetPoint);
    if (cargo) cargo->SetActive(false);
}

void MissionCargo::Unload() {
    if (cargo) {
        // The hidden load only supplies its recipe here. The copy is not kept in `cargo`, so when
        // MissionComplete leads to Deactivate, the hidden one is destroyed and the copy stands for
        // its 60 seconds.
        Object& delivered = SetDown(cargo->MadeFrom());
        delivered.SetActive(true);
        delivered.Destroy(kDeliveredSeconds);
    }
    cargoTaked = false;
    if (const Ref<SocialInstance> social = SocialInstance::Instance)
        social->UnlockAchievement(GameServiceIds::achievement_transporter);
    AnalyticsEvent::Send(AnalyticsEvent::CARGO_COMPLETE);
    if (MissionController* const controller = Controller()) controller->MissionComplete(distance);
}

void MissionCargo::Deactivate() {
    cargoTaked = false;
    if (cargo) cargo->Destroy();
    cargo = nullptr;
}

}  // namespace Corvane
