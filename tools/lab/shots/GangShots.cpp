/*
 * Pictures the gangs at their spots, the partner for hire and the police station. Places in the
 * city give the frame for hero and camera: offsets go through At, so they turn with the place, and
 * a yaw of 180 more makes the hero look back at it. The partner's scene is one chain, from the
 * offer through a ride to a fight, and its steps depend on the ones before.
 */
#include "content/vehicles/Fleet.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "population/partner/PartnerManager.h"
#include "population/police/PoliceManager.h"
#include "population/police/PoliceStationManager.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace lab {
namespace {

using namespace Corvane;
namespace places = content::places;

void ShootGangs(Studio& studio) {
    EnterCity(studio);
    for (int i = 0; const content::Place& spot : places::kGangSpots) {
        // The hero comes within 28 metres of the spot but stays behind the camera, which stands at
        // 9.5 and looks the other way.
        PlaceHero(studio, {spot.At({0, 0, 28}), spot.yaw + 180});
        studio.ShootFrom(fmt::format("gangs-spot-{}", i++), spot.At({3, 2.4f, 9.5f}),
                         spot.At({0, 1, 0}));
    }
}

void ShootPartner(Studio& studio) {
    // Put in the profile before EnterCity, so that the money is there when the offer comes up.
    save::kMoney.Set(1000);
    EnterCity(studio);
    const content::Place& spot = places::kPartner;
    PlaceHero(studio, {spot.At({0.5f, 0, 5}), spot.yaw + 180});
    studio.Shoot("gangs-partner");
    PlaceHero(studio, {PartnerManager::inst->buyArea->Position(), spot.yaw + 180});
    studio.Shoot("gangs-partner-panel");

    PartnerManager& manager = *PartnerManager::inst;
    // Bought by a direct call, without working the panel. The ride and the fight below need a
    // partner who has been hired.
    manager.BuyPartner();
    Object& car =
        Object::Spawn(content::fleet::Car(content::CarKind::Saloon, content::fleet::Use::Parked),
                      spot.At({0, 0, 7}), Euler(0, 90, 0));
    // The hero is put at the wheel first, so that the partner joins a ride that already has its
    // driver.
    DriveVehicle::OfPlayer()->FastIn(DriveVehicle::Vehicle::Car, car);
    manager.JoinRide(car);
    studio.RunSeconds(2);
    studio.ShootFrom("gangs-partner-rides", car.ToWorldPoint({2.6f, 1.5f, 3}), car.Position() + kUp,
                     40);
    // Request 1 means getting out, as in the boarding strips. After 35 frames the two are still on
    // the way out, which is the moment wanted.
    GameManager::instance->GetInOut(1);
    studio.RunFrames(35);
    studio.ShootFrom("gangs-partner-leaves", car.ToWorldPoint({4, 1.6f, -2.5f}),
                     car.Position() + kUp, 45);

    // The fourth spot, so kGangSpots must hold at least four.
    const content::Place& park = places::kGangSpots[3];
    studio.RunSeconds(2);
    // The hero moves before WarpPartner, which is given no place and so has to work from where
    // things stand at the call. Two seconds then let the fight begin.
    PlaceHero(studio, {park.At({0, 0, 14}), park.yaw + 180});
    manager.WarpPartner();
    studio.RunSeconds(2);
    studio.ShootFrom("gangs-partner-fights", park.At({-5, 2, 17}), park.At({0, 1, 8}));
}

void ShootStation(Studio& studio) {
    EnterCity(studio);
    const content::Place& gate = places::kPoliceGate;
    // The stars are given before the hero reaches the gate, and the shut gate is pictured before
    // it is opened below.
    PoliceManager::inst->PlusStar(2);
    PlaceHero(studio, {gate.At({0, 0, -10}), gate.yaw});
    studio.Shoot("gangs-station-shut");
    // Gate and targets are worked by direct calls, so the scene needs no mission. The second that
    // follows gives them time to move.
    PoliceStationManager::instante->OpenGate(true, nullptr);
    PoliceStationManager::instante->TargetUp(true);
    studio.RunSeconds(1);
    studio.ShootFrom("gangs-station-open", gate.At({2, 3, -11}), gate.At({0, 1.5f, 10}));
    // From 31 metres behind the gate, looking back towards it across the yard.
    studio.ShootFrom("gangs-station-yard", gate.At({7, 5, 31}), gate.At({0, 0, 14}));
}

/// The offer of the partner, on its own for the other screen sizes.
void ShootPartnerPanel(Studio& studio) {
    save::kMoney.Set(1000);
    EnterCity(studio);
    const content::Place& spot = places::kPartner;
    PlaceHero(studio, {PartnerManager::inst->buyArea->Position(), spot.yaw + 180});
    // The width in the name keeps the small and the wide picture apart.
    studio.Shoot(fmt::format("gangs-partner-panel-{}", Screen::Size().x));
}

const Subject kGangs{"gangs-spots", ShootGangs};
const Subject kPartnerPanels[] = {
    {"small-partner-panel", ShootPartnerPanel, {854, 480}},
    {"wide-partner-panel", ShootPartnerPanel, {2560, 1080}},
};
const Subject kPartner{"gangs-partner", ShootPartner};
const Subject kStation{"gangs-station", ShootStation};

}  // namespace
}  // namespace lab
