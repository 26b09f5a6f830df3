/*
 * Photographs the gang spots, the partner and the police station, as three subjects that register
 * themselves as globals. Each function enters the city first, since the managers and places it
 * uses belong to the loaded scene, then sets the hero down and shoots. Positions are given
 * relative to a place through From, so they follow if the place is moved or turned.
 */
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/police/PoliceStationManager.h"

namespace lab {
namespace {

using namespace Corvane;
namespace places = content::places;

Vec3 From(const content::Place& place, Vec3 offset) {
    // The offset turns with the place: at a yaw of 180, {0.5, 0, 5} is added as {-0.5, 0, -5}.
    return place.position + place.Rotation() * offset;
}

void ShootGangs(Studio& studio) {
    EnterCity(studio);
    for (int i = 0; const content::Place& spot : places::kGangSpots) {
        // In front of the spot and turned by 180 degrees, so he faces it.
        PlaceHero(studio, {From(spot, {0, 0, 28}), spot.yaw + 180});
        studio.ShootFrom(fmt::format("gangs-spot-{}", i++), From(spot, {3, 2.4f, 9.5f}),
                         From(spot, {0, 1, 0}));
    }
}

void ShootPartner(Studio& studio) {
    save::kMoney.Set(1000);
    EnterCity(studio);
    const content::Place& spot = places::kPartner;
    PlaceHero(studio, {From(spot, {0.5f, 0, 5}), spot.yaw + 180});
    studio.Shoot("gangs-partner");
    // Now he stands on the buying area itself.
    PlaceHero(studio, {PartnerManager::inst->buyArea->Position(), spot.yaw + 180});
    studio.Shoot("gangs-partner-panel");
}

void ShootStation(Studio& studio) {
    EnterCity(studio);
    const content::Place& gate = places::kPoliceGate;
    PoliceManager::inst->PlusStar(2);
    PlaceHero(studio, {From(gate, {0, 0, -10}), gate.yaw});
    studio.Shoot("gangs-station-shut");
    PoliceStationManager::instante->OpenGate(true, nullptr);
    PoliceStationManager::instante->TargetUp(true);
    // The gate and targets get a second of frames to move, since ShootFrom runs none.
    studio.RunSeconds(1);
    studio.ShootFrom("gangs-station-open", From(gate, {2, 3, -11}), From(gate, {0, 1.5f, 10}));
    // From beyond the gate, looking back towards it.
    studio.ShootFrom("gangs-station-yard", From(gate, {7, 5, 31}), From(gate, {0, 0, 14}));
}

const Subject kGangs{"gangs-spots", ShootGangs};
const Subject kPartner{"gangs-partner", ShootPartner};
const Subject kStation{"gangs-station", ShootStation};

}  // namespace
}  // namespace lab
