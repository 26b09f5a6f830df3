#pragma once

#include <vector>

#include "game/Prelude.h"

class MissionController;

namespace Corvane {

class TriggerPlace;

/// Where a job's car must stop. Once the player's car fills every one of its boxes, the horn is
/// offered; it is taken away when the car leaves one.
class StopPlace : public Component {
public:
    /// Every box under the zone, found at creation.
    std::vector<Ref<TriggerPlace>> boxCollider;
    /// The player's car as the zone was shown.
    Ref<Object> playerCar;

    /// A box was filled or emptied.
    void Triggered(bool filled);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<MissionController> missionController;
};

/// One box of a stop zone. With `left` or `right` it counts only the car's door handle of that
/// side; with neither, any other part of the car.
class TriggerPlace : public Component {
public:
    bool triggered = false;
    bool left = false;
    bool right = false;
    Ref<Object> playerCar;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Counts(const Collider& other) const;
    void Tell(bool filled);
};

}  // namespace Corvane
