#pragma once

#include <functional>

#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "support/Hands.h"
#include "vehicles/parts/HandleTags.h"

/// Plays the hero with the keyboard and the mouse, watching the game as a person would.
class Player {
public:
    explicit Player(const std::function<void()>& runFrame) : runFrame(runFrame), hands(runFrame) {}

    Corvane::StatesManager& Hero() const;
    Vec3 Position() const { return Hero().Owner().Position(); }

    /// Sets the hero down somewhere, facing along the heading: the one thing that is not play.
    void PlaceAt(const content::Place& place);

    /// Moves the mouse until the crosshair is on `point`. Fails the test if it never is.
    void AimAt(Vec3 point);
    /// Walks there along the streets. Fails the test if he does not arrive, unless he is shot down
    /// on the way.
    void WalkTo(const content::Place& place, float withinMetres = 0.6f);
    /// Holds W and steers for `point`, whatever is in the way. False if the time ran out first.
    bool HeadFor(Vec3 point, float seconds, float withinMetres = 0.6f);
    /// Holds the keys down for so long, and lets go.
    void Hold(std::initializer_list<Key> keys, float seconds);
    /// One round of a fight with something in the air, the aim held: right under it, where the view
    /// cannot reach, he runs out first; else a burst at it, with a dash aside after every few.
    /// False if he only ran.
    bool BurstAt(Vec3 target, int round);

    /// Walks up to the vehicle's handle of that tag, and presses F when the ride is offered.
    void ReachFor(Object& vehicle, std::string_view handleTag = tags::kLeftHandle);
    /// `ReachFor`, and then waits until he has the controls. Fails the test if he never does.
    void Board(Object& vehicle, std::string_view handleTag = tags::kLeftHandle);
    /// Presses F as soon as it counts, and waits until he is on foot.
    void GetOut();
    /// Steers his car or bike for `point`, whatever is in the way, at about that speed, and lets go
    /// of the keys while still rolling. Fails the test if he does not get there.
    void DriveTo(Vec3 point, float metresPerSecond = 10, float withinMetres = 5);
    /// Brakes until the vehicle stands.
    void Stop();

private:
    /// False if `done` is still false after so many seconds.
    bool WaitUntil(const std::function<bool()>& done, float seconds);
    /// Moves the mouse a part of the way towards the direction, and returns the degrees left.
    Vec2 NudgeViewTowards(Vec3 direction);

    std::function<void()> runFrame;
    Hands hands;
};
