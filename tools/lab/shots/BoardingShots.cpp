/*
 * Takes strips of pictures of the hero getting into a car and onto a bike, and out again. The
 * parked vehicles nearest to known places in the city supply the handles and seats. Each ride ends
 * with the hero outside, which the next one relies on, as the same car is used twice.
 */
#include "game/hub/GameManager.h"
#include "lab/CitySet.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace Corvane;
namespace places = content::places;

// Needs at least one such object in the scene, since the minimum of an empty range is undefined.
template <class Parts>
Parts& NearestTo(const content::Place& place) {
    return *std::ranges::min(FindAllByType<Parts>(), {}, [&](const Ref<Parts>& parts) {
        return Distance(parts->Owner().Position(), place.position);
    });
}

/// Strips of frames of getting in by `handle`, and of getting out again.
void ShootRide(Studio& studio, std::string_view name, const Object& handle, const Object& seat,
               Vec3 eyeFromSeat) {
    constexpr int kFramesApart = 7;
    const auto strip = [&](std::string_view way, int request, int count) {
        // Lets drivingTimer run out, with a tenth of a second to spare, before the next request.
        // This matters for "out", which follows straight after "in".
        studio.RunSeconds(GameManager::instance->drivingTimer + 0.1f);
        GameManager::instance->GetInOut(request);
        for (int i = 0; i < count; ++i) {
            studio.RunFrames(kFramesApart - 1);
            // Eye and target are worked out anew for each picture, so the camera follows a vehicle
            // that moves or leans.
            studio.ShootFrom(fmt::format("boarding-{}-{}-{:02}", name, way, i),
                             seat.ToWorldPoint(eyeFromSeat),
                             Lerp(seat.Position(), handle.Position(), 0.5f) + kUp * 0.7f, 40);
        }
    };
    PlaceHero(studio, {handle.Position() - handle.Forward() * 0.4f, handle.EulerAngles().y});
    strip("in", 0, 18);
    strip("out", 1, 12);
}

void ShootBoarding(Studio& studio) {
    EnterCity(studio);
    const auto& car = NearestTo<CarComponents>(places::kHomeCar);
    ShootRide(studio, "car", *car.doors[0].exit, *car.sitPoint[0], {-3.4f, 1.2f, -2.4f});
    // The other door but the same seat, so the hero has to cross the car; the camera changes sides
    // as well.
    ShootRide(studio, "across", *car.doors[1].exit, *car.sitPoint[0], {2.6f, 1.3f, 3.6f});
    const auto& bike = NearestTo<BikeComponents>(places::kParkedBikes[0]);
    ShootRide(studio, "bike", *bike.leftHandleTrigger, *bike.sitPoint, {3.4f, 0.9f, 1.6f});
}

const Subject kBoarding{"boarding", ShootBoarding, {400, 360}};

}  // namespace
}  // namespace lab
