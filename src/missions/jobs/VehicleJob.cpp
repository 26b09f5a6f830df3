/*
 * Gives both jobs their zone choice and their shared guidance. A job lists its zones, picks a
 * point in one, finds a second zone far enough from that point, and calls MoveStopPlace for each
 * leg of the drive.
 */
#include "missions/jobs/VehicleJob.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "missions/route/CarNavMesh.h"
#include "platform/physics/BoxCollider.h"

namespace Corvane {

Vec3 VehicleJob::PointIn(const Object& zone) {
    const Ref<BoxCollider> box = zone.GetInChildren<BoxCollider>(Inactive::Include);
    if (!box) return zone.Position();
    const Bounds bounds = box->WorldBounds();
    // Only x and z are random: bounds of 10 to 14 and 30 to 38 with the zone at height 5 may give
    // (12, 5, 33).
    return {Random().Float(bounds.min.x, bounds.max.x), zone.Position().y,
            Random().Float(bounds.min.z, bounds.max.z)};
}

std::vector<Ref<Object>> VehicleJob::ZonesUnder(const Ref<Object>& container) {
    std::vector<Ref<Object>> zones;
    if (!container) return zones;
    for (Object* zone : container->Children()) zones.emplace_back(zone);
    return zones;
}

Ref<Object> VehicleJob::FarZone(const std::vector<Ref<Object>>& zones, Vec3 from,
                                float leastMetres) {
    std::vector<Ref<Object>> candidates;
    for (const Ref<Object>& zone : zones) {
        // Compares squares, which needs no root. At a least distance of 100, a zone 120 m off
        // passes with 14400 against 10000, and one at exactly 100 m does not.
        if (SqrDistance(zone->Position(), from) > leastMetres * leastMetres)
            candidates.push_back(zone);
    }
    // With no zone far enough all of them qualify, even the pick-up zone if it is in the list.
    if (candidates.empty()) candidates = zones;
    if (candidates.empty()) return {};
    return Random().Pick(candidates);
}

void VehicleJob::MoveStopPlace(Object& stopPlace, Vec3 pos, const Object& zone) {
    stopPlace.SetWorldPose({pos, zone.Rotation()});
    // Shown only after the move, so StopPlace::OnEnable finds the zone at its new place.
    stopPlace.SetActive(true);
    MissionController* const controller = MissionController::inst.Get();
    const Ref<GameManager> city = GameManager::instance;
    if (controller && controller->carLine) {
        CarLine& line = *controller->carLine;
        line.target = stopPlace;
        const Ref<StatesManager> hero =
            city && city->player ? city->player->Get<StatesManager>() : nullptr;
        if (line.point && hero && hero->root) line.point->car = hero->root;
    }
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(stopPlace, true);
}

MissionController* VehicleJob::Controller() {
    if (!mc) mc = Owner().GetInParents<MissionController>();
    return mc.Get();
}

}  // namespace Corvane
