/*
 * Drives a parked car to one of the theft garages, sells it there and checks what the sale leaves
 * behind: money, a shut door with a countdown, and a car that is still gone after a relaunch. The
 * door is judged by a line cast through the doorway, and the garage itself is looked up by its
 * position. The icon, door and money are read before the sale as well as after it, so the order of
 * the steps has to stay.
 */
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "missions/garage/TheftTimer.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

const places::TheftGarage& kGarage = places::kTheftGarages[1];

Vec3 AtDoor(Vec3 offset) {
    return kGarage.door.At(offset);
}

/// Nothing solid stands across the doorway at the height of a car's bonnet.
bool DoorwayClear() {
    // The line runs along the door's own z axis from the street side, -1.5, to the inside, 2.
    return !Physics::Linecast(AtDoor({0, 1, -1.5f}), AtDoor({0, 1, 2}), MaskOf(layers::kDefault));
}

// Picks the timer whose object stands within a metre of the chosen door. The city has to be
// entered first, because the find is dereferenced without a further look.
const TheftTimer& Garage() {
    const auto sites = FindAllByType<TheftTimer>();
    const auto here = std::ranges::find_if(sites, [](const Ref<TheftTimer>& site) {
        return Distance(site->Owner().Position(), kGarage.door.position) < 1;
    });
    return **here;
}

TEST_F(Playthrough, TheftGarage) {
    EnterCity();
    const Ref<Object> car = VehicleAt(places::kParkedCars[0]);
    ASSERT_LT(Distance(car->Position(), places::kParkedCars[0].position), 1);
    const Ref<Object> site = Garage().Owner();
    EXPECT_FALSE(Minimap::Inst()->IconOf(site));
    EXPECT_FALSE(DoorwayClear());

    // The garages show on the map as soon as he drives.
    player.PlaceAt(Beside(*car, -3));
    player.Board(*car);
    EXPECT_TRUE(Minimap::Inst()->IconOf(site));
    for (const Vec3 corner : {Vec3{-174, 0, -6}, {-186, 0, -2}, {-192, 0, -24}, {-192, 0, -112}})
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 9));

    // The door rolls up in front of him.
    player.DriveTo(AtDoor({0, 0, -16}), 6, 2);
    player.DriveTo(AtDoor({0, 0, -7}), 4, 1);
    Photograph("garage-door-rolls-up");
    EXPECT_TRUE(RunUntil(DoorwayClear, 1.5f));
    EXPECT_EQ(Money(), 0);

    player.DriveTo(kGarage.inside.position, 4, 1);
    Photograph("garage-sale-fade");
    ASSERT_TRUE(RunUntil([] { return Money() > 0; }, 2));
    ASSERT_TRUE(RunUntil([&] { return Hero().curState == CharState::normal; }, 2));
    RunSeconds(0.5f);
    Photograph("garage-sold");
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(MessageOnScreen(), "保存进度");
    EXPECT_LT(Distance(player.Position(), kGarage.exit.position), 1);
    EXPECT_FALSE(car);
    EXPECT_FALSE(Minimap::Inst()->IconOf(site));

    // Shut behind him for three minutes, counting down on its door.
    EXPECT_FALSE(DoorwayClear());
    const Text& countdown = *Garage().textTimer;
    EXPECT_TRUE(countdown.Owner().IsActive());
    // Matches 2:50 to 2:59, a three-minute wait of which a few seconds at most have gone.
    EXPECT_THAT(countdown.GetText(), testing::StartsWith("2:5"));
    player.WalkTo({AtDoor({0, 0, -4}), kGarage.door.yaw});
    Photograph("garage-countdown");
    EXPECT_FALSE(DoorwayClear());

    Relaunch();
    EnterCity();
    EXPECT_EQ(Money(), 1500);
    const Object& nearest = VehicleAt(places::kParkedCars[0]);
    // VehicleAt still yields some vehicle, so its distance from the old parking place is what
    // tells that the sold one has not come back.
    EXPECT_GT(Distance(nearest.Position(), places::kParkedCars[0].position), 2);
}

}  // namespace
