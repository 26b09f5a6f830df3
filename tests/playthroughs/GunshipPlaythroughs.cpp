/*
 * Sends a gunship over the hero and has him shoot it down with a rifle in bursts, checking that he
 * survives and that the fight is neither too short nor too long.
 */
#include "content/vehicles/Gunship.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

TEST_F(Playthrough, ARiflemanWhoKeepsMovingBringsTheGunshipDown) {
    Own(weapon_id::kM16, 900);
    save::Armor().Set(100);
    EnterCity();
    TakeFromPanel({"Light", "Carbine"});
    player.PlaceAt(places::kGunshipSite);
    const Ref<Helicopter> gunship = content::SendGunshipOver(places::kGunshipSite.position);
    ASSERT_TRUE(RunUntil([&] { return gunship->canHit; }, 30));

    // The clock starts only when the gunship can be hit, so the limits of 30 and 120 seconds
    // measure the fight and not the flight in.
    const float began = Clock::Now();
    hands.Hold(Key::MouseRight);
    // The limit of 400 bursts ends the loop even if the gunship never falls, and the assertion
    // below then reports it.
    for (int burst = 0; burst < 400 && !gunship->death; ++burst) {
        if (player.BurstAt(gunship->Owner().Position(), burst) && burst == 2) {
            Photograph("gunship-battle");
        }
    }
    hands.Lift(Key::MouseRight);
    const float seconds = Clock::Now() - began;
    ASSERT_TRUE(gunship->death);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_GT(seconds, 30) << "It is a fight, not a formality";
    EXPECT_LT(seconds, 120);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("It fell after %.0f s, leaving him %d health and %d armour\n", seconds,
                Hero().curHealth, Hero().curArmor);

    EXPECT_TRUE(RunUntil([] { return RepeatMissionManager::inst->trig; }, 15));
    RunSeconds(1);
    EXPECT_FALSE(gunship);
}

}  // namespace
