#pragma once

#include <vector>

#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "platform/navigation/NavMesh.h"
#include "playthroughs/Player.h"

/// Driving for the taxi and cargo jobs, as a driver follows the route ribbon.
namespace jobs {

inline MissionController& Jobs() {
    return *MissionController::inst;
}

inline bool Shown(const Ref<Object>& control) {
    return control && control->IsActive();
}

/// Where the stop zone waits.
inline Vec3 StopZone() {
    return Jobs().stopPlace->Position();
}

inline const std::vector<Vec3>& Ribbon() {
    return Jobs().carLine->path.corners;
}

/// The first corner of the ribbon a few metres ahead of him.
inline Vec3 NextCorner(const Player& player) {
    constexpr float kAheadMetres = 6;
    for (const Vec3& corner : Ribbon()) {
        if (Distance(Level(corner), Level(player.Position())) > kAheadMetres) return corner;
    }
    return Ribbon().back();
}

/// Out of the car park or the yard to the nearest street, where the ribbon begins.
inline void DriveOntoRoad(Player& player) {
    const std::optional<Vec3> street = NavMesh::Sample(player.Position(), 40, kRoadMask);
    ASSERT_TRUE(street) << "No street near " << testing::PrintToString(player.Position());
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(*street, 5, 2));
}

/// Into the bay the way that its arrows point. From the wrong way he drives past it in the other
/// lane and turns round.
inline void ParkInBay(Player& player) {
    const Object& bay = *Jobs().stopPlace;
    const Vec3 ahead = Level(bay.Forward());
    const Object& car = player.Hero().Owner().Root();
    if (Dot(Level(car.Forward()), ahead) < 0) {
        ASSERT_NO_FATAL_FAILURE(
            player.DriveTo(bay.Position() - ahead * 16.0f - bay.Right() * 3.5f, 6, 3));
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(bay.Position() - ahead * 6.0f, 3, 2));
    } else if (Dot(Level(car.Position() - bay.Position()), ahead) < -6) {
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(bay.Position() - ahead * 6.0f, 4, 2));
    }
    // He sits at the front, so he stops with his seat a little short of the bay's middle.
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(bay.Position() - ahead * 2.0f, 3, 1));
    player.Stop();
}

/// As a driver does: along the ribbon, corner by corner, to near the stop zone.
inline void DriveAlongRibbon(Player& player, float metresPerSecond = 9) {
    constexpr float kNearZoneMetres = 14;
    constexpr int kMostLegs = 80;
    for (int leg = 0; leg < kMostLegs; ++leg) {
        if (Distance(Level(player.Position()), Level(StopZone())) < kNearZoneMetres) break;
        ASSERT_GE(Ribbon().size(), 2u)
            << "No ribbon at " << testing::PrintToString(player.Position());
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(NextCorner(player), metresPerSecond, 4));
    }
}

inline void FollowRibbon(Player& player) {
    ASSERT_NO_FATAL_FAILURE(DriveAlongRibbon(player));
    ASSERT_NO_FATAL_FAILURE(ParkInBay(player));
}

}  // namespace jobs
