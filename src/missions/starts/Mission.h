#pragma once

#include <memory>
#include <string>

#include "game/Prelude.h"
#include "missions/dialogue/Dialoge.h"

namespace Corvane {

/// The trigger of a start point: who may take its mission, and how. On foot by walking in, in a
/// car by stopping in it, or with `inHeli` by flying any vehicle in.
class Mission : public Component {
public:
    /// Without one, `endDial` starts the mission at once.
    std::shared_ptr<const Dialoge> dialoge;
    std::shared_ptr<const Events::EventSystem> endDial;
    /// The mission may be taken while wanted; it then always opens its dialogue.
    bool withStars = false;
    /// The refusal while wanted.
    std::string textMes;
    /// Seconds that a refusal stays on screen.
    float timeMes = 0;
    bool inCar = false;
    bool inHeli = false;
    /// The car variant makes the player leave the car, at once unless `fastOut` is cleared.
    bool outCar = true;
    bool fastOut = true;
    /// The player is snapshotted before the mission, for its retries.
    bool save = true;
    /// Cooling down: every entry is ignored.
    bool cantTake = false;

    /// Lets the car variant fire again.
    void InitTrig() { done = false; }

    void OnPhysicsStep() override { ++step; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void Begin();

    /// The player's car as it was seen on the step before.
    Ref<Body> rb;
    bool done = false;
    /// A car with several colliders is noticed once a step.
    long long step = 0;
    long long lookedAt = -1;
};

}  // namespace Corvane
