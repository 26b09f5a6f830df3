#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/profile/SaveKeys.h"
#include "platform/host/Host.h"
#include "playthroughs/Player.h"
#include "support/LogWatch.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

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
    /// Opens the weapon panel and clicks these cards in turn.
    void TakeFromPanel(std::initializer_list<const char*> names);
    static bool DialogueUp();

    /// The last mission taken asked first, on the warning page.
    bool warned = false;
    LogWatch log;
    TemporaryFolder dataFolder;
    Host::Options options;
    std::optional<Host> host;
    Hands hands{[this] { RunFrames(); }};
    Player player{[this] { RunFrames(); }};
};
