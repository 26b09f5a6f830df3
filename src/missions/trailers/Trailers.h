#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// A car that can tow has a child of this name under its root, at its hitch.
inline constexpr std::string_view kHitchName = "PointAttach";
/// A trailer's name; a coupled trailer is a child of its car.
inline constexpr std::string_view kTrailerName = "PointTrailer";

class TriggerPlaceTrailer;

/// Turns a trailer's wheels with the rear wheels of the car that tows it.
class TrailerWheels : public Component {
public:
    /// The towing car's rear wheel holders; empty while the trailer is not towed.
    Ref<Object> leftWheel;
    Ref<Object> rightWheel;
    /// The trailer's own wheels.
    Ref<Object> leftWheelTr;
    Ref<Object> rightWheelTr;

    void OnFrame() override;
};

/// Put on a coupled trailer: losing it while its mission runs kills the player, which fails the
/// mission.
class TrailerDeath : public Component {
public:
    void OnDestroy() override;
};

/// A mission marker where the player's car picks up or drops a trailer. It fires once every one of
/// its boxes holds the car at the same time.
class StopPlaceTrailer : public Component {
public:
    /// Every box under the zone, found at creation.
    std::vector<Ref<TriggerPlaceTrailer>> boxCollider;
    /// The trailer to couple, named "PointTrailer", with a body. Without one the zone only
    /// uncouples.
    Ref<Object> trailerPoint;
    /// The towing car's hitch, found when the zone fires.
    Ref<Object> pointAttach;
    /// The wheel follower of the trailer concerned.
    Ref<TrailerWheels> wheels;

    void OnCreate() override;

    /// A box was filled or emptied.
    void Triggered();
    void Attach();
    void Deattach();
};

/// One box of a trailer zone. With `left` or `right` it counts only the car's door handle of that
/// side; with neither, any other part of the car.
class TriggerPlaceTrailer : public Component {
public:
    bool triggered = false;
    bool left = false;
    bool right = false;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Counts(const Collider& other) const;

    Ref<StopPlaceTrailer> spt;
};

}  // namespace Corvane
