#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "character/body/CharState.h"
#include "game/Prelude.h"
#include "lab/Driver.h"
#include "platform/input/Key.h"

namespace Corvane {
class StatesManager;
}

namespace lab::soak {

/// What the soak has seen, by kind: places, vehicles, deaths, panels, scenes.
using Met = std::map<std::string, int>;

/// What a player can see on the screen, from the laid-out interface.
struct ScreenView {
    /// The centres of the controls that a finger can work now.
    std::vector<Vec2> controls;
    /// A panel covers the play: a menu, a dialog, a card.
    bool panelUp = false;
    /// Something dark covers the whole screen.
    bool black = false;

    static ScreenView Look();
    /// Where that text is drawn, uncovered, if it is.
    static std::optional<Vec2> FindText(std::string_view text);
};

/// The hands of a player who cannot keep still. Each frame he may press or let go of a key, move
/// the mouse, tap or hold a control; now and then he sets out to do something in particular.
class RestlessPlayer {
public:
    RestlessPlayer(std::uint64_t seed, Met& met) : random(seed), met(met) {}

    /// Acts before a frame.
    void Act(std::int64_t frame);
    /// Lets go of everything, as when the game starts again.
    void LetGo();
    /// The frame at which he was last moved without walking there.
    std::int64_t LastPlaced() const { return lastPlaced; }
    /// The frames of this run in which he held a key that walks or drives.
    std::int64_t MovingFrames() const { return movingFrames; }

private:
    struct HeldKey {
        Key key;
        std::int64_t until;
    };
    /// A step of a plan: how many frames to wait before it, and what to do. An act that is not
    /// yet done is tried again each frame for up to `patience` frames; past that the rest of the
    /// plan is dropped, as a player gives up on what will not happen.
    struct Step {
        int wait;
        std::function<bool()> act;
        int patience = 0;
        /// What he waits for, to be counted when it never comes.
        std::string_view awaited;
    };

    bool Chance(double probability) { return std::bernoulli_distribution{probability}(random); }
    int Between(int low, int high) { return std::uniform_int_distribution{low, high}(random); }
    float Between(float low, float high) {
        return std::uniform_real_distribution{low, high}(random);
    }

    void PressKeys(std::int64_t frame);
    void UseControls(std::int64_t frame, const ScreenView& view);
    void MakePlan();

    /// Adds a step that is done at once.
    void Then(int wait, std::function<void()> act);
    /// Adds a step that waits for `done` to hold, which it may work towards each frame.
    void Until(std::string_view awaited, int patience, std::function<bool()> done);
    void RunPlan();

    void PlaceBesideSomething(std::string_view kinds = {});
    /// Sets him down a few steps from a handle of the vehicle nearest to a place of one of these
    /// kinds, and walks him into it until the ride is offered.
    void GoToHandle(std::string_view kinds);
    /// The same, for a handle that is known, or found by an earlier step.
    void GoToHandle(const std::shared_ptr<Ref<Object>>& handle);
    /// Walks into the open start point of a mission and reads the talk through; then he gives up,
    /// dies, or plays on.
    void TakeMission();
    /// Boards the taxi or the cargo truck by its handle and starts its job; then he drives the
    /// route, or gets out in the middle of it, or is blown up.
    void TakeJob();
    void BoardAndLeave();
    /// Shoots officers, and people until there are officers, to four stars or his death.
    void HuntOfficers();
    /// Holds W, and A or D, towards `point` as a driver or a walker does.
    void SteerFor(Vec3 point);
    void LetGoOfSteering();
    void GetHurt();
    /// Turns on the nearest person, and shoots for a while.
    void PickAFight();
    /// Nudges the view towards `aimAt`.
    void Aim();
    /// Through the pause menu to the main menu, and back into the city; or out of the game.
    void LeaveForMainMenu();
    /// Opens the shop from the pause menu, looks about, perhaps buys, and leaves.
    void Shop();
    /// Adds the steps that press and let go of the key.
    void Press(Key key);
    /// Adds a step that waits for the text to show, and taps it.
    void TapWhenShown(std::string_view awaited, const char* text);
    void TapText(const std::string& text);
    /// Taps there, unless his finger is already down.
    void TapAt(Vec2 point);

    std::mt19937_64 random;
    Met& met;
    std::vector<HeldKey> keys;
    std::optional<std::int64_t> fingerUntil;
    bool tapping = false;
    Ref<Object> aimAt;
    std::int64_t aimUntil = 0;
    Vec2 fingerAt{0};
    Vec2 fingerDrift{0};
    std::vector<Step> plan;
    int planWait = 0;
    int patienceLeft = 0;
    int stalledFrames = 0;
    /// While he follows a plan that steers, he presses no keys at random.
    bool steering = false;
    std::int64_t lastPlaced = 0;
    std::int64_t movingFrames = 0;
};

/// The hero's states while he is in the city.
std::string_view StateName(Corvane::CharState state);

/// The state of the game that must not grow without end, sampled once a minute.
struct Census {
    double objects = 0;
    double components = 0;
    double sequences = 0;
    double listeners = 0;
    double megabytes = 0;

    static Census Take();
};

/// Watches the game after each frame, and names the first fault that it sees.
class Watch {
public:
    /// Empty while all is well.
    std::optional<std::string> Check(std::int64_t frame, const RestlessPlayer& player);
    void CountError(std::string_view line) {
        if (!firstError) firstError = std::string{line};
    }
    /// A fresh start of the program: what was stuck before says nothing now.
    void Restarted(std::int64_t frame);

private:
    std::optional<std::string> CheckHero(std::int64_t frame, const RestlessPlayer& player);
    std::optional<std::string> CheckScreen(std::int64_t frame);
    std::optional<std::string> CheckCounts() const;
    std::optional<std::string> CheckBodies() const;
    std::optional<std::string> CheckGrowth(std::int64_t frame);

    std::optional<std::string> firstError;
    Vec3 stillSince{0};
    std::int64_t stillFrame = 0;
    std::int64_t movingAtStill = 0;
    std::int64_t stoppedSince = -1;
    std::int64_t blackSince = -1;
    std::vector<Census> samples;
};

}  // namespace lab::soak
