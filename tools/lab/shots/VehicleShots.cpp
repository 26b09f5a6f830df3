/*
 * Shoots the bike and each kind of car on one stretch of road, by day with their wrecks and by
 * night without, and also the car's display while driving. Vehicles take turns on the same spot:
 * one is spawned, given a driver, shot from two sides and destroyed before the next appears. The
 * camera is scaled to the vehicle, so that small and large ones fill the picture alike.
 */
#include "content/art/people/Looks.h"
#include "content/templates/Humanoid.h"
#include "content/vehicles/Fleet.h"
#include "game/world/SkyCycle.h"
#include "lab/CitySet.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputFeed.h"
#include "platform/render/MeshRenderer.h"
#include "population/police/PoliceLight.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

/// An empty stretch of road.
constexpr Place kStage = places::OnRoad(-140, -2, 250);
constexpr float kNightHour = 23;

// Pairs a name for the pictures with the recipe to spawn. The bike is added by hand, as it isn't a
// CarKind.
std::vector<std::pair<std::string, Recipe>> EveryVehicle() {
    std::vector<std::pair<std::string, Recipe>> all{{"bike", fleet::Bike(fleet::Use::Parked)}};
    for (int index = 0; index < kCarKindCount; ++index) {
        // Relies on the kinds being numbered from 0 to kCarKindCount - 1 without gaps.
        const auto kind = static_cast<CarKind>(index);
        std::string name = ModelOf(kind).name;
        // Makes the name fit for a file: "Big Van" would become "big-van".
        for (char& letter : name) letter = letter == ' ' ? '-' : std::tolower(letter);
        all.emplace_back(name, fleet::Car(kind, fleet::Use::Parked));
    }
    return all;
}

void StopAtNight(Studio& studio) {
    PassTimeUntil(studio, kNightHour);
    // Stops the cycle once the hour is reached, so that a long series of pictures keeps the same
    // light.
    FindByType<SkyCycle>()->SetEnabled(false);
    studio.RunFrames();
}

// A vehicle without CarComponents is taken to be a bike and must then have BikeComponents. An
// AIVehicle is needed in both cases.
void SeatDriver(Object& vehicle) {
    const Ref<CarComponents> car = vehicle.Get<CarComponents>();
    const Recipe person{"Driver", [](Object& root) { AddHumanoid(root, looks::Hero()); }};
    Object& driver =
        Object::Spawn(person, car ? car->sitPoint[0] : vehicle.Get<BikeComponents>()->sitPoint);
    Animator& animator = *driver.GetInChildren<Animator>();
    animator.SetBool(car ? "DriveCar" : "DriveBike", true);
    animator.SetFloat(car ? "CarStatus" : "BikeStatus", car ? 4 : 2);
    // A fade of zero length puts the driver straight into the driving pose.
    animator.CrossFade(car ? "Drive Car" : "Drive Bike", 0);
    vehicle.Get<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOn;
    if (car && car->policeLight) car->policeLight->LightOnOff();
}

void OpenDoors(Object& vehicle) {
    const Ref<CarComponents> car = vehicle.Get<CarComponents>();
    // Bikes have no doors to open.
    if (!car) return;
    // Left and right doors turn by opposite angles, so both swing the same way relative to the
    // body.
    for (const Door& door : car->doors) door.door->SetLocalEuler({0, door.left ? 45 : -45, 0});
}

/// From the front left and from the back right, with the doors open for the second.
void ShootEach(Studio& studio, const std::string& prefix, bool wrecks) {
    for (const auto& [name, recipe] : EveryVehicle()) {
        Object& vehicle = Object::Spawn(recipe, kStage.position, kStage.Rotation());
        const Ref<Object> wreck = vehicle.Get<AIVehicle>()->destrBody;
        // Scale for the camera, from the diagonal of the "Distant" mesh: 5.07 gives 1.0, and 2.6
        // gives 0.62.
        const float size =
            Length(vehicle.FindChild("Distant")->Get<MeshRenderer>()->SharedMesh()->bounds.Size()) /
                6.5f +
            0.22f;
        const auto shoot = [&](const std::string& view, Vec3 eye) {
            studio.RunSeconds(0.5f);
            // Turns a point in the stage's frame into a place in the world. The offset is scaled,
            // so at size 0.62 the front eye moves in from {-4.4, 2.1, 5} to about {-2.7, 1.3,
            // 3.1}.
            const auto at = [&](Vec3 point) {
                return kStage.position + kStage.Rotation() * point * size;
            };
            studio.ShootFrom(fmt::format("{}{}{}", prefix, name, view), at(eye), at({0, 0.75f, 0}),
                             34);
        };
        SeatDriver(vehicle);
        shoot("-front", {-4.4f, 2.1f, 5});
        OpenDoors(vehicle);
        shoot("-back", {4.4f, 2.7f, -5});
        // Fetched before the vehicle is destroyed, while its wreck can still be asked for its
        // recipe. The vehicle must then be gone before the remains are spawned, as they take the
        // same spot.
        const Recipe remains = wreck->MadeFrom();
        vehicle.DestroyNow();
        if (!wrecks) continue;
        Object& burnt = Object::Spawn(remains, kStage.position, kStage.Rotation());
        burnt.SetActive(true);
        studio.RunSeconds(1);
        // Uses the scale of the whole vehicle, so the wreck can be compared with the "-front"
        // picture.
        shoot("-wreck", {-4.4f, 2.1f, 5});
        burnt.DestroyNow();
    }
}

void ShootByDay(Studio& studio) {
    EnterCity(studio);
    studio.ShootFrom("vehicles-car-park", {-165, 4, -8}, {-165, 0.5f, -22});
    // A narrow view of 12 degrees from about 57 units away.
    studio.ShootFrom("vehicles-from-afar", {-195, 22, 22}, {-165, 0.5f, -22}, 12);
    const Vec3 repairs = places::kRepairPoints[0].position;
    studio.ShootFrom("vehicles-repair-point", repairs + Vec3{3, 2.5f, -10}, repairs + kUp);
    const Vec3 key = places::kLockedCarKey.position;
    studio.ShootFrom("vehicles-key", key + Vec3{3, 2, -3}, key + kUp);
    // Looked up by name in the loaded city, so this must come after EnterCity.
    const Vec3 free = FindByName("Free repair")->Position();
    studio.ShootFrom("vehicles-free-repair", free + Vec3{-10, 3, -1}, free + kUp);
    ShootEach(studio, "day-", true);
}

void ShootByNight(Studio& studio) {
    EnterCity(studio);
    StopAtNight(studio);
    ShootEach(studio, "night-", false);
}

void ShootCarHud(Studio& studio) {
    const auto shoot = [&](std::string_view name) {
        studio.Shoot(fmt::format("car-hud-{}-{}", name, Screen::Size().x));
    };
    EnterCity(studio);
    Object& car = Object::Spawn(fleet::Car(CarKind::Racer, fleet::Use::Parked), Vec3{-230, 0, -2},
                                Euler(0, 90, 0));
    // Puts the hero where one gets out at the first door, within reach of it for the key press
    // below.
    PlaceHero(studio, {car.Get<CarComponents>()->doors[0].exit->Position(), 150});
    shoot("at-the-door");
    InputFeed::KeyDown(Key::F);
    studio.RunFrames(2);
    InputFeed::KeyUp(Key::F);
    // Time to get in before the throttle is pressed.
    studio.RunSeconds(5);
    // W, and Shift after it, stay down to the end, so the car is still being driven while
    // StopAtNight passes the hours.
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(2);
    InputFeed::KeyDown(Key::LeftShift);
    studio.RunSeconds(1);
    shoot("driving");
    StopAtNight(studio);
    shoot("night");
}

const Subject kByDay{"vehicles-by-day", ShootByDay};
const Subject kByNight{"vehicles-by-night", ShootByNight};
const Subject kCarHuds[] = {
    {"car-hud", ShootCarHud},
    {"small-car-hud", ShootCarHud, {854, 480}},
    {"wide-car-hud", ShootCarHud, {2560, 1080}},
};

}  // namespace
}  // namespace lab
