/*
 * Gathers the city's named places into one list, each with the radius that must stay free round
 * it. ListAll adds them group by group and numbers them within each call; All builds the list on
 * first use and then hands out the same one.
 */
#include "content/city/Places.h"

#include <span>

namespace content::places {
namespace {

// Free radius, in metres.
constexpr float kSmall = 0.6f;
constexpr float kPerson = 1;
constexpr float kCar = 2.4f;
constexpr float kHeavy = 4;
constexpr float kArena = 7;
constexpr float kDanceFloorRadius = 2.5f;

std::vector<NamedPlace> ListAll() {
    std::vector<NamedPlace> all;
    // Numbers start at 0 in each call, so names made in a loop repeat: every save point yields a
    // "save point 0" for its marker and a "save point 1" for its respawn. A name is therefore no
    // unique key.
    const auto add = [&](std::string_view name, float radius, std::span<const Place> places) {
        for (size_t i = 0; i < places.size(); ++i) {
            all.push_back({fmt::format("{} {}", name, i), places[i], radius});
        }
    };
    add("home", kPerson, std::array{kHome, kHomeJetpack, kFirstPistol, kHotelWall, kHotelRoof});
    for (const SavePoint& point : kSavePoints) {
        add("save point", kPerson, std::array{point.marker, point.respawn});
        add("save point's car", kCar, std::array{point.car});
    }
    add("mission start", 2,
        std::array{kDiamondsStart, kCourseStart, kSnipersStart, kRingsStart, kGunshipStart,
                   kTanksStart});
    // In the same order as the starts, so that equal numbers mean the same mission.
    add("mission site", kCar,
        std::array{kDiamondsSite, kCourseSite, kSnipersSite, kRingsSite, kGunshipSite, kTanksSite});
    add("tower roof", 2, kTowerRoofs);
    add("police station", kCar, std::array{kPoliceGate, kPoliceSaleSpot});
    add("police car", kCar, kPoliceSaleCars);
    for (const TheftGarage& garage : kTheftGarages) {
        add("theft garage", kCar, std::array{garage.door, garage.inside, garage.exit});
        const Place& lockUp = garage.lockUp;
        // The point lies 3 m outside the threshold, since the heading leads in: from (212, -152)
        // with yaw 90 it is (209, -152).
        add("lock-up", kCar, std::array{Place{lockUp.At(kForward * -3.0f)}});
    }
    add("repair point", kHeavy, kRepairPoints);
    add("cash machine", kSmall, kCashMachines);
    add("gang spot", kArena, kGangSpots);
    add("person", kPerson, std::array{kPartner, kPoliceStationDoor, kBeach, kLockedCarKey});
    add("helipad", kArena, std::array{kHelipad});
    add("dance floor", kDanceFloorRadius, std::array{kDanceFloor});
    add("mooring", kPerson, kMoorings);
    add("parked car", kCar, kParkedCars);
    add("special car", kCar, std::array{kParkedSportsCar, kParkedTaxi, kLockedCar});
    add("parked bike", kPerson, kParkedBikes);
    add("heavy vehicle", kHeavy, std::array{kHomeTank, kParkedCargoTruck});
    add("depot tank", kHeavy, kDepotTanks);
    add("taxi zone", kHeavy, kTaxiZones);
    add("cargo zone", kHeavy, kCargoZones);
    add("health", kPerson, kHealthPickups);
    add("armour", kPerson, kArmourPickups);
    add("ammunition", kPerson, kAmmoPickups);
    add("money", kPerson, kMoneyPickups);
    add("star", kPerson, kStarPickups);
    add("secret target", kSmall, kSecretTargets);
    // Numbered like the targets, so vantage 3 belongs to target 3.
    add("secret target's vantage", kSmall, kSecretTargetVantages);
    return all;
}

}  // namespace

const std::vector<NamedPlace>& All() {
    // Lives until the program ends, so callers may keep the reference.
    static const std::vector<NamedPlace> all = ListAll();
    return all;
}

}  // namespace content::places
