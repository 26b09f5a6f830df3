#pragma once

#include "content/city/Colors.h"
#include "content/city/Mason.h"

namespace content::city {

void RaiseBuildings(const Plan& plan, CityGeometry& geometry);
void HangBunting(const Plan& plan, CityGeometry& geometry);

/// One building of the plan in its own frame: the origin is the middle of its footprint at height
/// 0, and its front faces -z.
struct Site {
    Mason mason;
    /// Half the width and half the depth.
    float w = 0;
    float d = 0;
    float base = 0;
    float top = 0;
    int variant = 0;
    RandomGenerator random{0};
    /// Whether each wall is on a street or forecourt, anticlockwise from the front.
    std::array<bool, 4> onStreet{};
    /// No further tier stands on it.
    bool topmost = true;

    Rect Footprint() const { return {{-w, -d}, {w, d}}; }
    /// A frame at the middle of a wall's foot, with x along the wall and -z out of it.
    Mason Wall(int side) const;
    float WallLength(int side) const { return 2 * (side % 2 ? d : w); }
    /// One box collider from the base to the top.
    void MakeSolid() const { mason.Solid({-w, base, -d}, {w, top, d}); }
};

// Towers.cpp
void RaiseTower(Site& site);
void RaiseSpire(Site& site);
void RaiseGrandHotel(Site& site);

// Dwellings.cpp
void RaiseApartments(Site& site);
void RaiseTownhouse(Site& site);
void RaiseVilla(Site& site);
void RaiseBeachHotel(Site& site);

// Services.cpp
void RaiseHome(Site& site);
void RaisePoliceStation(Site& site);
void RaiseGarage(Site& site);
void RaiseRepairShop(Site& site);

// Landmarks.cpp
void RaiseChurch(Site& site);
void RaiseClockTower(Site& site);
void RaiseLighthouse(Site& site);
void RaiseBigWheel(Site& site);
void RaiseWindmill(Site& site);

// Harbour.cpp
void RaiseWarehouse(Site& site);
void RaiseCrane(Site& site);
void RaiseContainers(Site& site);
void RaiseStorageTank(Site& site);
void RaiseChimney(Site& site);
void RaiseShip(Site& site);
void RaisePier(Site& site);
void RaiseJetty(Site& site);
void RaiseSlipway(Site& site);
void RaiseSailboat(Site& site);
void RaiseRailway(Site& site);

// Depot.cpp
void RaiseHangar(Site& site);
void RaiseBarracks(Site& site);
void RaiseWatchtower(Site& site);
void RaiseRadar(Site& site);
void RaiseCrates(Site& site);
void RaiseTent(Site& site);
void RaiseSandbags(Site& site);
void RaiseWaterTower(Site& site);

// Furnishings.cpp
void RaiseFountain(Site& site);
void RaiseBandstand(Site& site);
void RaiseStall(Site& site);
void RaiseBeachHut(Site& site);
void RaiseHelipad(Site& site);
void RaiseCarPark(Site& site);
void RaiseHedge(Site& site);
void RaisePicketFence(Site& site);
void RaiseWireFence(Site& site);
void RaiseWall(Site& site);
void RaiseFlowerBed(Site& site);
void RaiseSportsCourt(Site& site);
void RaiseLifeguardTower(Site& site);
void RaiseKnoll(Site& site);
void RaiseStatue(Site& site);

}  // namespace content::city
