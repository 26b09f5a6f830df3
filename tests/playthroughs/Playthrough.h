#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/profile/SaveKeys.h"
#include "platform/host/Host.h"
#include "playthroughs/Player.h"
#include "support/LogWatch.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace content::city {
struct Building;
}

/// The real game with no window, played through its controls, keys and taps. A playthrough may
/// prepare the stored profile and place the player, but never calls the rule that it checks.
///
/// With CORVANE_PICTURES set to a folder the game is drawn too, and `Photograph` writes there.
class Playthrough : public testing::Test {
protected:
    /// The program is started, with an empty data folder and no scene loaded yet.
    Playthrough();

    /// From the splash screen on.
    void StartGame();
    /// Straight into the city, as a player who has seen the intro and taken today's gift.
    void EnterCity();
    /// Ends the program and starts it again, with `options`, on the same data folder.
    void Relaunch();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Clock::kStepSeconds)); }
    /// False if `done` is still false after so many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds);
    void Photograph(std::string_view name);

    Corvane::StatesManager& Hero() const { return player.Hero(); }
    static int Money();
    /// Empty while the message box is hidden.
    static std::string MessageOnScreen();
    /// Stores the weapon as owned, before the city is entered.
    static void Own(int weaponId, int rounds);

    /// Walks into the start point from a few metres short of it, reads every page of its dialogue
    /// with a tap, presses Start where the warning page asks first, and waits until the mission is
    /// on screen. Returns the pages read.
    int TakeMission(const content::Place& start);
    /// The part of `TakeMission` from the moment that he is at the start point.
    int ReadTalk();
    /// In the open shop: the tab, the entry, then the button that takes it.
    void Shop(const char* tab, const char* entry, const char* button = "Buy");
    /// Through the pause menu into the shop, buys the entry and goes back to the street. Fails
    /// the test unless the purchase is made.
    void BuyInCity(const char* tab, const char* entry);
    /// Into the cab parked by home, and fares until he has that much. He stays at the wheel from
    /// one fare to the next, and gets out at the end.
    void DriveFares(int wanted);
    /// Waits until the stars go out. False if they never do.
    [[nodiscard]] bool LoseThePolice();
    /// Opens the weapon panel and clicks these cards in turn.
    void TakeFromPanel(std::initializer_list<const char*> names);
    static bool DialogueUp();

    // Each mission as a player wins it, from the moment that it is on screen.
    void CrossTheCourse();
    /// Gives the fewest seconds that were left on the clock at a ring.
    void FlyTheRings(float& leastLeft);
    /// From the street where the hunt put him: the nearest stone of those left, up its tower by
    /// the rope, onto its roof, then off the front edge and down into the street again, until all
    /// four are taken.
    void HuntDiamonds();
    /// The vest by the fountain, the carbine, and each rifleman from across the square.
    void ShootTheSnipers();
    /// The magazines round the bandstand, and the vest beside it.
    void GatherTheParkMagazines();
    /// Bursts from the weapon in hand until the gunship falls or the rounds run out.
    void FightTheGunship();
    void PickUpTheDepotLaunchers();
    /// The vest inside the depot's gate, the launcher, and two rockets at most at each tank.
    void DestroyTheTanks();
    /// In the magazine and carried, of the weapon in his hand.
    int RoundsInHand() const;

    /// Throws the hook at the tower's walls and climbs, tier by tier, until he stands on its top.
    bool Scale(const std::vector<content::city::Building>& tiers);

    /// The last mission taken asked first, on the warning page.
    bool warned = false;
    LogWatch log;
    TemporaryFolder dataFolder;
    Host::Options options;
    std::optional<Host> host;
    Hands hands{[this] { RunFrames(); }};
    Player player{[this] { RunFrames(); }};
};
