/*
 * Follows the awards and scores from the main menu into the city, and again after a relaunch. Save
 * values are set before the game starts, so that it opens past its introductory panels. The player
 * then drives and shoots, and the panels must agree with the saved distance and the counted
 * deaths. A second, short test checks on which market the menu offers the two buttons.
 */
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/hub/GameManager.h"
#include "platform/core/Calendar.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "playthroughs/Street.h"
#include "services/ads/AdsManager.h"
#include "support/AnalyticsWatch.h"

namespace {

using namespace Corvane;
using testing::Contains;
namespace places = content::places;

constexpr float kLongestMenuLoadSeconds = 30;

TEST_F(Playthrough, Achievements) {
    // Enough to outlast two fights, each of up to 30 rounds of 3 seconds.
    constexpr int kHealth = 50000;
    save::kPrivacyAnswered.Set(true);
    // True means a player past the intro, to whom the menu offers 继续; today's date below keeps the
    // daily gift from opening.
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    // A few metres short of the first kilometre.
    save::kMetresDriven.Set(980);
    Own(weapon_id::kM16, 900);
    save::HealthMax().Set(kHealth);
    save::Health().Set(kHealth);

    StartGame();
    ASSERT_TRUE(RunUntil([] { return OnScreen("继续"); }, kLongestMenuLoadSeconds));
    hands.TapText("Awards");
    ASSERT_TRUE(RunUntil([] { return OnScreen("You · 0 of 5 unlocked"); }, 2))
        << "The achievements did not open in the main menu";
    hands.Press(Key::Enter);
    hands.TapText("Scores");
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "No score yet"), 3);
    // One Enter closes the scores, the next starts the game.
    hands.Press(Key::Enter);
    hands.Press(Key::Enter);
    ASSERT_TRUE(RunUntil([] { return GameManager::instance && FindOnScreen("On foot"); },
                         kLongestMenuLoadSeconds));
    RunSeconds(1);

    // Past the first kilometre.
    Object& car = VehicleAt(places::kParkedCars[0]);
    player.PlaceAt(Beside(car, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(car));
    ASSERT_NO_FATAL_FAILURE(player.DriveTo({-172, 0, -4}, 6));
    // This leg alone is about 73 m, well over the 20 m missing from 1000.
    ASSERT_NO_FATAL_FAILURE(player.DriveTo({-99, 0, -3}, 10));
    player.Stop();
    ASSERT_NO_FATAL_FAILURE(player.GetOut());
    ASSERT_GE(save::kMetresDriven.Get(), 1000);

    // A passer-by brings the police, and then an officer falls.
    save::kTrafficPeople.Reset();
    const AnalyticsWatch analytics;
    hands.Press(Key::Tab);
    for (const char* name : {"Light", "Carbine"}) {
        RunSeconds(0.4f);
        hands.Tap(*FindOnScreen(name));
    }
    hands.Hold(Key::MouseRight);
    // Calls `victims` afresh each time, because the people on the street change. The comma
    // expression fires on every check and then yields whether the death was counted. After 3
    // seconds without one he moves behind the first victim, unless that one is in a vehicle; with
    // nobody left he stays put for the next round.
    const auto fight = [&](auto victims, std::string_view death) {
        for (int round = 0; round < 30; ++round) {
            if (RunUntil([&] { return street::FireAt(victims()), analytics.Count(death) > 0; }, 3))
                return true;
            const auto left = victims();
            if (!left.empty() && !left.front()->m_AIVehicle)
                player.PlaceAt(street::Behind(*left.front()));
        }
        return false;
    };
    ASSERT_TRUE(fight(street::Walkers, "people_death"));
    ASSERT_TRUE(fight(street::Officers, "police_death"));
    hands.Lift(Key::MouseLeft);
    hands.Lift(Key::MouseRight);

    hands.Press(Key::M);
    hands.TapText("Awards");
    ASSERT_TRUE(RunUntil([] { return OnScreen("You · 1 of 5 unlocked"); }, 2));
    EXPECT_TRUE(FindOnScreen("Cop Trouble")->FindChild("Unlocked")->IsActive());
    // Compares whole texts, so the heading, which merely contains `unlocked`, is not counted.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "Unlocked"), 1);
    Photograph("achievements-city");
    hands.Press(Key::Enter);
    hands.TapText("Scores");
    EXPECT_THAT(VisibleTexts(), Contains("1 km"));
    // The score is one figure for all kills, so stray victims of either fight must be in the sum.
    const int kills = analytics.Count("people_death") + analytics.Count("police_death") +
                      analytics.Count("bandits_death");
    EXPECT_THAT(VisibleTexts(), Contains(std::to_string(kills)));
    EXPECT_THAT(VisibleTexts(), Contains("No score yet")) << "Nobody has sold a car";
    Photograph("leaderboards-city");
    hands.Press(Key::Enter);
    hands.Press(Key::Enter);

    // They are kept on this phone for the next time.
    Relaunch();
    StartGame();
    ASSERT_TRUE(RunUntil([] { return OnScreen("继续"); }, kLongestMenuLoadSeconds));
    hands.TapText("Awards");
    EXPECT_TRUE(RunUntil([] { return OnScreen("You · 1 of 5 unlocked"); }, 2));
}

// Game services come only with the store market, and elsewhere their buttons are not offered.
TEST_F(Playthrough, GameServicesButtonsOnlyWhereThereAreGameServices) {
    save::kPrivacyAnswered.Set(true);
    for (const Market market : {Market::GooglePlay, Market::Amazon}) {
        SCOPED_TRACE(static_cast<int>(market));
        Relaunch();
        // The market has to be set before the menu starts, because the buttons offered there
        // depend on it.
        Object::Create("Adverts").Add<AdsManager>().market = market;
        content::StartGame(scene_index::kMainMenu);
        RunFrames(3);
        EXPECT_EQ(OnScreen("Awards"), market != Market::Amazon);
        EXPECT_EQ(OnScreen("Scores"), market != Market::Amazon);
    }
}

}  // namespace
