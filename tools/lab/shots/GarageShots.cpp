/*
 * Takes each theft garage through its round: shut, rolling up, open, shut again with its timer
 * running, and then the door of its lock-up. Doors and timer are worked by direct calls, with no
 * car stolen. Scene objects are matched to the listed places by distance, and a place without its
 * object ends the scene with an exception.
 */
#include "lab/CitySet.h"
#include "missions/garage/GarageDoor.h"
#include "missions/garage/TheftTimer.h"
#include "platform/animation/Animator.h"

namespace lab {
namespace {

using namespace Corvane;
namespace places = content::places;

TheftTimer& GarageAt(const places::TheftGarage& place) {
    for (const Ref<TheftTimer>& garage : FindAllByType<TheftTimer>()) {
        // Within a metre counts as the same place. A miss throws instead of falling back on the
        // nearest garage, which would picture the wrong door under this one's name.
        if (Distance(garage->Owner().Position(), place.door.position) < 1) return *garage;
    }
    throw std::runtime_error{"no garage there"};
}

/// The door of the lock-up, which rolls up for the hero's car.
Animator& LockUpDoor(const content::Place& place) {
    for (const Ref<GarageDoor>& door : FindAllByType<GarageDoor>()) {
        // The reach is 10 metres here, wider than for the garages, and the first match wins, so
        // two lock-ups must not stand that close together. What is returned is the animator of the
        // door, not the object that was measured.
        if (Distance(door->Owner().Position(), place.position) < 10) return *door->door;
    }
    throw std::runtime_error{"no lock-up there"};
}

void ShootGarages(Studio& studio) {
    EnterCity(studio);
    for (int i = 0; const places::TheftGarage& place : places::kTheftGarages) {
        TheftTimer& garage = GarageAt(place);
        const content::Place& door = place.door;
        // One fixed view for four of the pictures, so that they differ only in the state of the
        // door.
        const auto shoot = [&](std::string_view what) {
            studio.ShootFrom(fmt::format("garage-{}-{}", i, what), door.At({-4, 2.2f, -15}),
                             door.At({0, 2, 0}));
        };
        PlaceHero(studio, {door.At({-6, 0, -12}), door.yaw});
        shoot("shut");
        garage.DoorUp();
        // Catches the door part of the way up; with the 1.5 seconds below it has had 2.4 to open
        // fully.
        studio.RunSeconds(0.9f);
        shoot("rolling");
        studio.RunSeconds(1.5f);
        shoot("open");
        studio.ShootFrom(fmt::format("garage-{}-inside", i), door.At({1.5f, 1.8f, -3}),
                         door.At({0, 0.5f, 10}));
        garage.DoorDown();
        // The door gets time to come down before the timer starts, so that the cooldown is shown
        // on a shut door.
        studio.RunSeconds(2.5f);
        garage.Start(garage.Timer());
        studio.RunSeconds(1);
        shoot("cooldown");
        studio.ShootFrom(fmt::format("garage-{}-sign", i), door.At({0, 2.4f, -5}),
                         door.At({0, 2.5f, 0}));
        studio.ShootFrom(fmt::format("garage-{}-air", i), door.At({-30, 45, -35}),
                         door.At({3, 0, 3}));

        const content::Place& lockUp = place.lockUp;
        studio.ShootFrom(fmt::format("garage-{}-lock-up", i), lockUp.At({-2, 1.8f, -9}),
                         lockUp.At({0, 1.2f, 0}));
        // Sets the flag that opens the door by hand, as the hero's car is not there to do it.
        // After 0.7 seconds the door is still moving.
        LockUpDoor(lockUp).SetBool("up", true);
        studio.RunSeconds(0.7f);
        studio.ShootFrom(fmt::format("garage-{}-lock-up-opening", i), lockUp.At({-2, 1.8f, -9}),
                         lockUp.At({0, 1.2f, 0}));
        // Counted up only here, since all the names of the round use the same number.
        ++i;
    }
}

const Subject kGarages{"garage", ShootGarages};

}  // namespace
}  // namespace lab
