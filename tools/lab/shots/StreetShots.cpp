/*
 * Shoots the living city: passers-by, a car being taken and a fight with the police. Nothing is
 * staged by fixed timing alone; the code lets the city run until somebody is in the wanted state,
 * then places the hero or the camera relative to that person or their vehicle.
 */
#include "game/hub/GameManager.h"
#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

constexpr IVec2 kStreetShotSize{960, 540};

/// The nearest to the hero that passes the test, as soon as there is one within a minute.
template <class T, class Test>
Ref<T> WaitFor(Studio& studio, Test test) {
    // Measured from the hero's position at the moment of the search.
    const auto distance = [](const Ref<T>& one) {
        return Distance(one->Owner().Position(), GameManager::instance->player->Position());
    };
    // Tests before it waits, so a match that is already there costs no time. 600 steps of 0.1
    // seconds make up the minute, after which the result is an empty Ref.
    for (int tenth = 0; tenth < 600; ++tenth, studio.RunSeconds(0.1f)) {
        std::vector<Ref<T>> found = FindAllByType<T>();
        std::erase_if(found, [&](const Ref<T>& one) { return !test(*one); });
        if (!found.empty()) return std::ranges::min(found, {}, distance);
    }
    return {};
}

/// From a place in the subject's own frame.
void ShootAround(Studio& studio, std::string_view name, const Object& subject, Vec3 eye) {
    // Just the heading of the subject is used, so a car that pitches or leans doesn't tilt the
    // camera's place. The camera looks at a point one up from the subject's origin.
    studio.ShootFrom(name, subject.Position() + YawOnly(subject.Rotation()) * eye,
                     subject.Position() + kUp, 45);
}

void ShootStreetLife(Studio& studio) {
    EnterCity(studio);
    studio.RunSeconds(25);
    studio.Shoot("street-home");
    PlaceHero(studio, {places::kHome.position, 250});
    studio.Shoot("street-behind");
    const auto walker =
        WaitFor<AIManager>(studio, [](AIManager& one) { return one.aiState == AIStates::walk; });
    ShootAround(studio, "street-walker", walker->Owner(), {2.5f, 1.4f, 3});
    const auto bike = WaitFor<AIManager>(studio, [](AIManager& one) { return one.gettingOnBike; });
    // Riders are a matter of luck, so this picture is left out if none turned up within the
    // minute.
    if (bike) ShootAround(studio, "street-rider", bike->m_AIVehicle->Owner(), {-3, 1.6f, 3});
}

void ShootCarjack(Studio& studio) {
    EnterCity(studio);
    const auto driver = WaitFor<AIManager>(studio, [](AIManager& one) { return one.gettingOnCar; });
    const Object& car = driver->m_AIVehicle->Owner();
    // Holds the car in place, as the hero's position is worked out from its door just below.
    driver->m_AIVehicle->stop = true;
    const Object& handle = *car.Get<CarComponents>()->doors[0].exit;
    // One unit behind the handle along its own forward direction, and turned the same way, so the
    // hero faces the door.
    PlaceHero(studio, {handle.Position() - handle.Forward(), handle.EulerAngles().y});
    InputFeed::KeyDown(Key::F);
    // Nine pictures 0.55 seconds apart follow the theft from 0 to 4.4 seconds, with F held
    // throughout.
    for (int step = 0; step < 9; ++step) {
        ShootAround(studio, fmt::format("carjack-{}", step), car, {-5.5f, 2.2f, -2.5f});
        studio.RunSeconds(0.55f);
    }
}

void ShootPoliceFight(Studio& studio) {
    StatesManager& hero = EnterCity(studio);
    // Set before the stars are added, so that the hero survives being shot at until the last
    // picture.
    hero.godMod = true;
    PlaceHero(studio, places::OnRoad(-192, 0, 90));
    PoliceManager::inst->PlusStar(3);
    const auto leaving = WaitFor<AIManager>(
        studio, [](AIManager& one) { return one.policeAI && one.carStat == AICarStatus::OutCar; });
    const Object& van = leaving->m_AIVehicle->Owner();
    studio.RunSeconds(0.6f);
    ShootAround(studio, "police-arriving", van, {-6, 2.2f, 6});
    studio.RunSeconds(4);
    ShootAround(studio, "police-firing", leaving->Owner(), {2.5f, 1.4f, 3});
    const Vec3 here = hero.Owner().Position();
    // The hero stays where he is and is just turned towards the van; only the yaw of that
    // direction is kept, so he stays upright.
    PlaceHero(studio, {here, ToEuler(LookRotation(van.Position() - here)).y});
    studio.Shoot("police-fight");
}

const Subject kStreetLife{"street-life", ShootStreetLife, kStreetShotSize};
const Subject kCarjack{"street-carjack", ShootCarjack, kStreetShotSize};
const Subject kPoliceFight{"street-police", ShootPoliceFight, kStreetShotSize};

}  // namespace
}  // namespace lab
