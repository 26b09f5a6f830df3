/*
 * Turns the buildings of a plan into geometry, one at a time. For each, SiteOf works out a local
 * frame, its size and what surrounds it, and Raise hands that site to the function for its kind.
 * The site has to be complete by then, because the builders have no access to the plan and learn
 * about streets and upper tiers from the site alone. Everything a building adds goes to the one
 * area that holds the centre of its footprint.
 */
#include "content/city/buildings/Buildings.h"

namespace content::city {
namespace {

// There is no default case, so a compiler can warn when a new kind is not handled. A value outside
// the list raises nothing.
void Raise(BuildingKind kind, Site& site) {
    switch (kind) {
        case BuildingKind::Tower: return RaiseTower(site);
        case BuildingKind::Spire: return RaiseSpire(site);
        case BuildingKind::GrandHotel: return RaiseGrandHotel(site);
        case BuildingKind::Apartments: return RaiseApartments(site);
        case BuildingKind::Townhouse: return RaiseTownhouse(site);
        case BuildingKind::Villa: return RaiseVilla(site);
        case BuildingKind::BeachHotel: return RaiseBeachHotel(site);
        case BuildingKind::Home: return RaiseHome(site);
        case BuildingKind::PoliceStation: return RaisePoliceStation(site);
        case BuildingKind::Garage: return RaiseGarage(site);
        case BuildingKind::RepairShop: return RaiseRepairShop(site);
        case BuildingKind::Church: return RaiseChurch(site);
        case BuildingKind::ClockTower: return RaiseClockTower(site);
        case BuildingKind::Lighthouse: return RaiseLighthouse(site);
        case BuildingKind::BigWheel: return RaiseBigWheel(site);
        case BuildingKind::Windmill: return RaiseWindmill(site);
        case BuildingKind::Warehouse: return RaiseWarehouse(site);
        case BuildingKind::Crane: return RaiseCrane(site);
        case BuildingKind::Containers: return RaiseContainers(site);
        case BuildingKind::StorageTank: return RaiseStorageTank(site);
        case BuildingKind::Chimney: return RaiseChimney(site);
        case BuildingKind::Ship: return RaiseShip(site);
        case BuildingKind::Pier: return RaisePier(site);
        case BuildingKind::Jetty: return RaiseJetty(site);
        case BuildingKind::Slipway: return RaiseSlipway(site);
        case BuildingKind::Sailboat: return RaiseSailboat(site);
        case BuildingKind::Railway: return RaiseRailway(site);
        case BuildingKind::Hangar: return RaiseHangar(site);
        case BuildingKind::Barracks: return RaiseBarracks(site);
        case BuildingKind::Watchtower: return RaiseWatchtower(site);
        case BuildingKind::Radar: return RaiseRadar(site);
        case BuildingKind::Crates: return RaiseCrates(site);
        case BuildingKind::Tent: return RaiseTent(site);
        case BuildingKind::Sandbags: return RaiseSandbags(site);
        case BuildingKind::WaterTower: return RaiseWaterTower(site);
        case BuildingKind::Fountain: return RaiseFountain(site);
        case BuildingKind::Bandstand: return RaiseBandstand(site);
        case BuildingKind::Stall: return RaiseStall(site);
        case BuildingKind::BeachHut: return RaiseBeachHut(site);
        case BuildingKind::Helipad: return RaiseHelipad(site);
        case BuildingKind::CarPark: return RaiseCarPark(site);
        case BuildingKind::Hedge: return RaiseHedge(site);
        case BuildingKind::PicketFence: return RaisePicketFence(site);
        case BuildingKind::WireFence: return RaiseWireFence(site);
        case BuildingKind::Wall: return RaiseWall(site);
        case BuildingKind::FlowerBed: return RaiseFlowerBed(site);
        case BuildingKind::SportsCourt: return RaiseSportsCourt(site);
        case BuildingKind::LifeguardTower: return RaiseLifeguardTower(site);
        case BuildingKind::Knoll: return RaiseKnoll(site);
        case BuildingKind::Statue: return RaiseStatue(site);
    }
}

// Roads count, and so do patches of tarmac or cobbles, which serve as forecourts. A patch of
// another surface does not, even when it contains the point.
bool IsPublicGround(const Plan& plan, Vec2 point) {
    return plan.IsOnRoad(point) || std::ranges::any_of(plan.patches, [&](const Patch& patch) {
               const bool yard =
                   patch.surface == Surface::Tarmac || patch.surface == Surface::Cobbles;
               return yard && patch.Contains(point);
           });
}

Site SiteOf(const Plan& plan, const Building& building, Area& area) {
    const Vec2 centre = building.footprint.Centre();
    const Vec2 half = building.footprint.Size() * 0.5f;
    // The footprint is aligned to the plan, but w and d follow the front. A footprint 20 m by 10 m
    // that faces east gets w = 5 and d = 10.
    const bool turned = building.front == Compass::East || building.front == Compass::West;
    // The frame sits at height 0 rather than at the base, so base and top remain plan heights and
    // an upper tier is built in the same terms as a ground floor. Seeding with the variant makes
    // equal variants draw the same random details.
    Site site{.mason = Mason{area}.At(AtHeight(centre, 0), YawOf(building.front) + 180),
              .w = turned ? half.y : half.x,
              .d = turned ? half.x : half.y,
              .base = building.base,
              .top = building.top,
              .variant = building.variant,
              .random = RandomGenerator(building.variant)};
    for (int side = 0; side < 4; ++side) {
        // Looks one metre past the width of a pavement, straight out from the middle of the wall,
        // since a point nearer the wall could still be on the pavement. A street that passes only
        // a corner is not noticed. Wall relies on the frame, w and d, which are set by now.
        const Vec3 beyondPavement = site.Wall(side).ToWorld({0, 0, -kPavementWidth - 1});
        site.onStreet[side] = IsPublicGround(plan, FromAbove(beyondPavement));
    }
    // A tier counts as standing on this one when it covers the centre and its base equals this top
    // exactly. With a top of 12, a base of 12 matches and 12.01 does not, so the plan has to use
    // identical heights.
    site.topmost = std::ranges::none_of(plan.buildings, [&](const Building& other) {
        return other.base == building.top && other.footprint.Contains(centre);
    });
    return site;
}

}  // namespace

// The turn comes first, so the shift that follows is along the wall's own outward axis. With w = 8
// and d = 5, sides 0 and 2 move out by 5 and sides 1 and 3 by 8.
Mason Site::Wall(int side) const {
    return mason.At(Vec3{0}, -90.0f * side).At({0, 0, side % 2 ? -w : -d});
}

void RaiseBuildings(const Plan& plan, CityGeometry& geometry) {
    for (const Building& building : plan.buildings) {
        // The site is not const because builders draw from its random generator, which changes it.
        Site site = SiteOf(plan, building, geometry.AreaAt(building.footprint.Centre()));
        Raise(building.kind, site);
    }
}

}  // namespace content::city
