#pragma once

#include <string>
#include <vector>

#include "content/city/plan/Measures.h"
#include "game/Prelude.h"

namespace content {

/// A spot on the ground, a roof or the water, and the heading of whatever stands there.
struct Place {
    Vec3 position{0};
    float yaw = 0;

    Quat Rotation() const { return Euler(0, yaw, 0); }
    Pose ToPose() const { return {position, Rotation()}; }
    /// The point at `offset` metres in the place's own frame: x to its right, z ahead of it.
    Vec3 At(Vec3 offset) const { return position + Rotation() * offset; }
};

/// A place and the room that the city leaves free round it.
struct NamedPlace {
    std::string name;
    Place place;
    float radius = 0;
};

/// Every named place of the city. North is +z (yaw 0) and east is +x (yaw 90).
namespace places {

constexpr Place OnLand(float x, float z, float yaw = 0) {
    return {{x, city::kLandHeight, z}, yaw};
}
constexpr Place OnRoad(float x, float z, float yaw) {
    return {{x, 0, z}, yaw};
}
constexpr Place OnWater(float x, float z, float yaw) {
    return {{x, city::kSeaLevel, z}, yaw};
}

// Home. From here the street runs east to the wall of the Grand Hotel, 92 m away and 30 m high.
inline constexpr Place kHome = OnLand(-176, 10.5f, 90);
inline constexpr Place kHomeCar = OnLand(-163, 16, 90);
inline constexpr Place kHomeTank = OnLand(-173.5f, 32, 180);
inline constexpr Place kHomeJetpack = OnLand(-143, 21, 180);
inline constexpr Place kFirstPistol = OnLand(-168, 10.5f);
/// At the foot of the hotel's wall, facing it, and on the roof above.
inline constexpr Place kHotelWall = OnLand(-86.5f, 9, 90);
inline constexpr Place kHotelRoof{{-78, 30, 9}, 90};

struct SavePoint {
    Place marker;
    Place respawn;
    Place car;  ///< Room for the player's car close by.
};
inline constexpr SavePoint kSavePoints[]{
    {OnLand(-153, 22), kHome, kHomeCar},
    {OnLand(-60, 210), OnLand(-54, 208, 0), OnLand(-42, 209, 90)},
    {OnLand(412, -4), OnLand(412, -10, 180), OnLand(404, -14, 180)},
    {OnLand(14, -376), OnLand(9.5f, -370, 180), OnLand(-57, -310.5f, 0)},
    {OnLand(160, 9.8f), OnLand(154, 9.8f, 270), OnLand(111, -118.5f, 0)},
};

// The start point of each mission. The diamond hunt's is in sight of home.
inline constexpr Place kDiamondsStart = OnLand(-141, 14, 270);
inline constexpr Place kCourseStart = OnLand(0, -420, 0);
inline constexpr Place kSnipersStart = OnLand(-34, 216, 180);
inline constexpr Place kRingsStart = OnLand(-20, 0, 90);
inline constexpr Place kGunshipStart = OnLand(-96, -120, 0);
inline constexpr Place kTanksStart = OnLand(272, 201.5f, 180);

// Where each mission has room to be played, and where its player might begin.
/// Among the downtown towers: see kTowerRoofs.
inline constexpr Place kDiamondsSite = OnLand(-52, 0, 90);
/// The end of the pier, with open water to the east for a course to be built over.
inline constexpr Place kCourseSite = OnLand(22, -508, 90);
/// The old square, with pitched roofs all round it.
inline constexpr Place kSnipersSite = OnLand(-48, 212, 0);
/// A vest by the fountain, a few steps from where the snipers' hunt begins.
inline constexpr Place kSnipersArmour = OnLand(-62, 216, 0);
/// Beside the helipad, with the beach to the west and the harbour to the north-east.
inline constexpr Place kRingsSite = OnLand(210, -334, 270);
/// The middle of the park's meadow, 36 m across.
inline constexpr Place kGunshipSite = OnLand(-126, -222, 45);
/// Inside the depot's south gate; the yard is 160 m square.
inline constexpr Place kTanksSite = OnLand(288, 220, 0);
/// Rocket launchers, one rocket each, just inside the depot's gate: there while the tank battle
/// runs, and back at each retry.
inline constexpr Place kTanksLaunchers[]{OnLand(283, 212, 180), OnLand(285.5f, 212, 180),
                                         OnLand(288, 212, 180), OnLand(290.5f, 212, 180)};
/// A vest a few steps from where the tank battle begins.
inline constexpr Place kTanksArmour = OnLand(292, 224, 0);

/// The middles of flat roofs, from the lowest to the highest.
inline constexpr Place kTowerRoofs[]{
    {{28.5f, 27, 163.5f}},  {{28.5f, 30, -163.5f}}, {{67.5f, 36, -67.5f}}, {{-67.5f, 40, 67.5f}},
    {{-67.5f, 46, -67.5f}}, {{28.5f, 52, 67.5f}},   {{28.5f, 56, -67.5f}}, {{-28.5f, 58, 67.5f}},
    {{67.5f, 62, -28.5f}},  {{-28.5f, 64, -67.5f}}, {{67.5f, 70, 67.5f}},  {{124.5f, 72, -28.5f}},
    {{28.5f, 78, -28.5f}},  {{124.5f, 84, 28.5f}},
};

// The police station. The gate is a gap in the yard's wall, and its heading leads inside.
inline constexpr Place kPoliceStationDoor = OnLand(222, 10, 180);
inline constexpr Place kPoliceGate = OnLand(258, 12.3f, 0);
inline constexpr float kPoliceGateWidth = 9;
inline constexpr Place kPoliceSaleSpot = OnLand(258, 33, 0);
/// Police cars left about the city, to be stolen and sold.
inline constexpr Place kPoliceSaleCars[]{
    OnLand(231, 118.5f, 180), OnLand(135, -118.5f, 0), OnLand(-153, 214.5f, 180),
    OnLand(-81, -310.5f, 0),  OnLand(420, 36, 270),
};

/// A shell 14 m deep with a roller door, in a yard beside a lock-up.
struct TheftGarage {
    Place door;    ///< The middle of the threshold, heading inside.
    Place inside;  ///< Where a car stops.
    Place exit;    ///< Where its driver stands afterwards.
    Place lockUp;  ///< The middle of the lock-up's threshold, heading inside.
};
inline constexpr Vec2 kGarageDoorSize{7, 4.2f};
inline constexpr TheftGarage kTheftGarages[]{
    {OnLand(212, -144, 90), OnLand(219.5f, -144, 90), OnLand(207, -138, 270),
     OnLand(212, -152, 90)},
    {OnLand(-212, -124, 270), OnLand(-219.5f, -124, 270), OnLand(-207, -130, 90),
     OnLand(-212, -116, 270)},
};

/// Under the canopy of a repair shop, heading in from the street.
inline constexpr Place kRepairPoints[]{
    OnLand(-120, -75, 0),
    OnLand(120, 213, 0),
    OnLand(168, -171, 0),
};

// Cash machines stand with their backs to a wall and face along their heading.
inline constexpr Place kDowntownCashMachine = OnLand(-84.7f, -12, 270);
inline constexpr Place kOldTownCashMachine = OnLand(-42.8f, 232, 90);
inline constexpr Place kHarbourCashMachine = OnLand(306, 14.3f, 180);
inline constexpr Place kCashMachines[]{kDowntownCashMachine, kOldTownCashMachine,
                                       kHarbourCashMachine};

inline constexpr Place kGangSpots[]{
    OnLand(336, -192, 270),
    OnLand(-144, 336, 90),
    OnLand(240, -48, 270),
    OnLand(-67, -222, 0),
};
inline constexpr Place kPartner = OnLand(-146, -9.8f, 0);

inline constexpr Place kHelipad = OnLand(240, -334, 0);
/// Beside a jetty or the pier, bow to the open sea.
inline constexpr Place kMoorings[]{
    OnWater(476, -14.8f, 90),
    OnWater(-90.8f, 444, 0),
    OnWater(10, -472, 135),
};
/// On the sand's edge, heading for the water.
inline constexpr Place kBeach = OnLand(48, -399, 180);
/// Where a few people dance, a little way up the beach.
inline constexpr Place kDanceFloor = OnLand(66, -392, 0);

inline constexpr Place kParkedCars[]{
    OnLand(-174, -22.5f, 0),   OnLand(-162, -22.5f, 0),    OnLand(117, -118.5f, 0),
    OnLand(210, 118.5f, 180),  OnLand(219, 118.5f, 180),   OnLand(-72, -310.5f, 0),
    OnLand(-171, 214.5f, 180), OnLand(-255.5f, 20, 180),   OnLand(-327.5f, -20, 0),
    OnLand(-231.5f, 116, 180), OnLand(-351.5f, -172, 180), OnLand(412, -60, 0),
};
inline constexpr Place kParkedSportsCar = OnLand(-156, -22.5f, 0);
inline constexpr Place kParkedTaxi = OnLand(-168, -22.5f, 0);
inline constexpr Place kParkedCargoTruck = OnLand(412, -190, 0);
inline constexpr Place kParkedBikes[]{
    OnLand(-150, 16, 120),
    OnLand(-64, -310.5f, 0),
    OnLand(-16, 208, 180),
    OnLand(126, -118.5f, 0),
};
inline constexpr Place kLockedCar = OnLand(-231.5f, -20, 0);
/// At the foot of the lighthouse.
inline constexpr Place kLockedCarKey = OnLand(-364, 372);

inline constexpr Place kDepotTanks[]{
    OnLand(244, 322, 180),
    OnLand(296, 320, 180),
    OnLand(330, 288, 270),
};

/// In the right-hand lane by the kerb, heading with the traffic: the pavement is 2.5 m to the
/// right.
inline constexpr Place kTaxiZones[]{
    OnRoad(-91.5f, -40, 0),    OnRoad(48, 4.5f, 270),     OnRoad(-48, 196.5f, 270),
    OnRoad(-240, 91.5f, 90),   OnRoad(-336, -91.5f, 270), OnRoad(-144, -100.5f, 90),
    OnRoad(48, -388.5f, 90),   OnRoad(240, -4.5f, 90),    OnRoad(144, 292.5f, 270),
    OnRoad(-120, 388.5f, 270), OnRoad(144, -283.5f, 270), OnRoad(-240, -196.5f, 90),
};
/// Room for a truck, each in a yard or by the kerb.
inline constexpr Place kCargoZones[]{
    OnLand(416, -215, 0),      OnLand(412, 14, 0),      OnLand(-16, 408, 270),
    OnRoad(240, -283.5f, 270), OnRoad(-283.5f, 144, 0), OnRoad(-144, -379.5f, 270),
    OnRoad(240, 187.5f, 90),
};

inline constexpr Place kHealthPickups[]{
    OnLand(-146, 24), OnLand(-96, -204), OnLand(-78, 228),   OnLand(424, -30),
    OnLand(144, -48), OnLand(0, -480),   OnLand(-336, 9.8f), OnLand(288, 262),
};
inline constexpr Place kArmourPickups[]{
    OnLand(270, 42), OnLand(278, 328), OnLand(48, 48), {{-70, 30, -6}}, OnLand(-48, 336),
};
inline constexpr Place kAmmoPickups[]{
    OnLand(-144, -48), OnLand(240, -240), OnLand(144, 144), OnLand(48, 240),   OnLand(-138, -192),
    OnLand(336, -48),  OnLand(316, 328),  OnLand(48, -48),  OnLand(-144, 144), OnLand(144, -322),
};
inline constexpr Place kMoneyPickups[]{
    OnLand(-126, 56),  OnLand(48, -144), OnLand(336, 144),   OnLand(-48, 144), OnLand(-378, 366),
    OnLand(-22, -514), OnLand(144, 336), OnLand(-364, -240), OnLand(48, 336),  OnLand(144, 48),
};
/// Each takes a wanted star away.
inline constexpr Place kStarPickups[]{
    OnLand(144, -144), OnLand(-144, 246), OnLand(440, 0), OnLand(-96, -264), OnLand(240, 144),
};

/// The foot of each target, which faces along its heading.
inline constexpr Place kSecretTargets[]{
    {{-156, 7.2f, 33}, 180},      // home's roof
    {{-67, 30, 0}, 90},           // behind the hotel's sign
    {{28.5f, 96, 22.5f}, 180},    // under the spire
    {{163.5f, 54, -28.5f}, 270},  // a tower's roof
    {{222, 13.6f, 24}, 180},      // the police station's roof
    OnLand(-379, 381, 315),       // behind the lighthouse
    OnLand(-265, 240, 270),       // behind the church
    {{440, 22, -75.5f}, 0},       // on a crane
    {{464, 3, -150}, 270},        // the ship's bow
    {{336, 7.9f, -117.5f}, 180},  // on a stack of containers
    {{357, 9, 290}, 270},         // on a fuel tank at the depot
    OnLand(0, -517.5f, 0),        // behind the big wheel
    {{-128, 0.42f, -161}, 180},   // in the bandstand
    {{219, 6, -144}, 270},        // on the harbour garage
    {{-96, -1.1f, 452}, 180},     // the end of the old harbour's jetty
};

/// Where the hero can stand to hit each secret target, facing it.
inline constexpr Place kSecretTargetVantages[]{
    {{-156, 7.2f, 26}, 0},          {{-63, 30, 6.9f}, 210},      {{32.3f, 96, 21.1f}, 290},
    {{156.5f, 54, -28.5f}, 90},     {{222, 13.6f, 16}, 0},       OnLand(-384.7f, 386.7f, 135),
    OnLand(-273, 240, 90),          {{433.4f, 22, -73.1f}, 110}, {{456, 3, -150}, 90},
    {{341.6f, 7.9f, -119.6f}, 290}, {{350, 9, 290}, 90},         {{0, 1.2f, -509.5f}, 180},
    OnLand(-128, -169, 0),          {{212, 6, -144}, 90},        {{-96, -1.1f, 444}, 0},
};
static_assert(std::size(kSecretTargetVantages) == std::size(kSecretTargets));

/// A camera's place and what it looks at.
struct Viewpoint {
    const char* name;
    Vec3 eye;
    Vec3 target;
};
inline constexpr Viewpoint kViewpoints[]{
    {"home", {-180, 2.4f, 9.5f}, {-84, 12, 6}},
    {"downtown", {3, 2.6f, -84}, {8, 20, 0}},
    {"midtown", {195, 2.6f, 176}, {190, 8, 96}},
    {"old-town", {-3, 2.6f, 350}, {-14, 8, 260}},
    {"old-square", {-16, 2.6f, 202}, {-52, 11, 240}},
    {"suburb", {-352, 3, -2}, {-270, 8, 12}},
    {"docks", {446, 3, -30}, {436, 14, -170}},
    {"park", {-112, 3, -226}, {-70, 12, -150}},
    {"beach", {70, 2.4f, -420}, {-20, 12, -450}},
    {"depot", {286, 7, 208}, {312, 4, 320}},
    {"lighthouse", {-310, 2.4f, 312}, {-372, 14, 374}},
};
inline constexpr Viewpoint kFromTheAir{"air", {-330, 210, -520}, {0, 0, -60}};

/// Stretches of pavement that cars cross, and that are kept clear of props.
inline constexpr Rect kDriveways[]{
    {{-180, -12}, {-150, 12}},    {{250, 6}, {266, 12}},      {{198, -152}, {204, -136}},
    {{-204, -132}, {-198, -116}}, {{-130, -90}, {-110, -84}}, {{110, 198}, {130, 204}},
    {{158, -186}, {178, -180}},   {{278, 198}, {298, 204}},   {{198, 278}, {204, 298}},
};

/// All of the above that something stands on.
const std::vector<NamedPlace>& All();

}  // namespace places
}  // namespace content
