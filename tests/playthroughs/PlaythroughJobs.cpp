/*
 * Earns and spends the hero's money through the game's own screens and controls. `BuyInCity` opens
 * the pause menu, leaves the purchase to `Shop`, and checks on the way out that money went and
 * time runs again. `DriveFares` boards the parked cab once and repeats the round of offer, pickup
 * and drop-off from the wheel.
 */
#include "game/profile/PlayerManager.h"
#include "missions/jobs/MissionTaxi.h"
#include "playthroughs/Jobs.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"

using namespace Corvane;

void Playthrough::Shop(const char* tab, const char* entry, const char* button) {
    // Each control is looked up only after the tap before it, since that tap may be what brings it
    // up.
    ASSERT_TRUE(FindOnScreen(tab)) << "No tab " << tab;
    hands.Tap(*FindOnScreen(tab));
    ASSERT_TRUE(FindOnScreen(entry)) << "No entry " << entry;
    hands.Tap(*FindOnScreen(entry));
    ASSERT_TRUE(FindOnScreen(button)) << "No button " << button;
    hands.Tap(*FindOnScreen(button));
}

void Playthrough::BuyInCity(const char* tab, const char* entry) {
    SCOPED_TRACE(fmt::format("buying {}", entry));
    const int before = Money();
    hands.Press(Key::M);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Shop")); }, 2))
        << "no shop in the menu";
    hands.TapText("Shop");
    RunSeconds(0.3f);
    ASSERT_NO_FATAL_FAILURE(Shop(tab, entry));
    RunSeconds(0.3f);
    // Not fatal, so that he still leaves the shop and the menu.
    EXPECT_TRUE(OnScreen("购买完成"));
    RunSeconds(1);
    // Out of the shop, and out of the menu.
    hands.Press(Key::Escape);
    hands.Press(Key::Escape);
    RunSeconds(2.5f);
    EXPECT_LT(Money(), before) << "nothing was paid";
    EXPECT_EQ(Clock::Scale(), 1);
    ASSERT_TRUE(FindOnScreen("On foot")) << "the menu stays up";
}

bool Playthrough::LoseThePolice() {
    constexpr float kMostSeconds = 120;
    // He does nothing meanwhile; frames simply run for up to two minutes.
    return RunUntil([] { return !PoliceManager::IsWanted(); }, kMostSeconds);
}

void Playthrough::DriveFares(int wanted) {
    using namespace jobs;
    if (Money() >= wanted) return;
    Object& cab = VehicleAt(content::places::kParkedTaxi);
    // Negative is the left side, where the handle is that `Board` reaches for by default.
    player.PlaceAt(Beside(cab, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(cab));
    const auto seated = [] {
        const Ref<Object> rider = Jobs().missionTaxi->Get<MissionTaxi>()->passenger;
        return rider && rider->Get<AIManager>()->taxiStat == AITaxi::Sit;
    };
    // Six fares at most: a caller that needs the whole sum checks `Money` afterwards.
    for (int fare = 0; fare < 6 && Money() < wanted; ++fare) {
        SCOPED_TRACE(fmt::format("fare {}", fare));
        ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnStartMission); }, 20))
            << "no fare offered";
        const int before = Money();
        hands.Press(Key::E);
        // Lets the game take in the key press before its effect is checked.
        RunFrames(2);
        ASSERT_TRUE(Jobs().missionInProgress);
        ASSERT_NO_FATAL_FAILURE(DriveOntoRoad(player));
        // To the passenger, and then to where he is going.
        for (int stop = 0; stop < 2; ++stop) {
            ASSERT_NO_FATAL_FAILURE(FollowRibbon(player));
            ASSERT_TRUE(RunUntil([] { return Shown(Jobs().btnAction); }, 4))
                << "no horn in the stop zone at " << testing::PrintToString(player.Position());
            hands.Press(Key::E);
            RunFrames(2);
            if (stop == 0) {
                // Only the first stop waits for this: the drive to the destination must not begin
                // without the passenger.
                ASSERT_TRUE(RunUntil(seated, 20)) << "the passenger never gets in";
            }
        }
        EXPECT_GT(Money(), before) << "the fare was not paid";
    }
    player.GetOut();
}
