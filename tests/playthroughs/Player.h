#pragma once

#include <functional>

#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "support/Hands.h"

/// Plays the hero with the keyboard and the mouse, watching the game as a person would.
class Player {
public:
    explicit Player(std::function<void()> runFrame) : runFrame(runFrame), hands(runFrame) {}

    Corvane::StatesManager& Hero() const;
    Vec3 Position() const { return Hero().Owner().Position(); }

    /// Sets the hero down somewhere, facing along the heading: the one thing that is not play.
    void PlaceAt(const content::Place& place);

    /// Moves the mouse until the crosshair is on `point`. Fails the test if it never is.
    void AimAt(Vec3 point);
    /// Walks there along the streets. Fails the test if he does not arrive.
    void WalkTo(const content::Place& place, float withinMetres = 0.6f);
    /// Holds W and steers for `point`, whatever is in the way. False if the time ran out first.
    bool HeadFor(Vec3 point, float seconds, float withinMetres = 0.6f);
    /// Holds the keys down for so long, and lets go.
    void Hold(std::initializer_list<Key> keys, float seconds);

private:
    /// Moves the mouse a part of the way towards the direction, and returns the degrees left.
    Vec2 NudgeViewTowards(Vec3 direction);

    std::function<void()> runFrame;
    Hands hands;
};
