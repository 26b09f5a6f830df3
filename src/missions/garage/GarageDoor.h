#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A plain garage door, on its trigger: up while the car or bike that the player drives is there.
/// The hero on foot does not open it; an object tagged `tags::kPlayerTag` would.
class GarageDoor : public Component {
public:
    /// Has the bool "up".
    Ref<Animator> door;
    /// Found on the same object.
    Ref<SoundSource> source;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Move(bool up);

    // What the notices of the last step said. A leaving counts only if nothing that opens the door
    // was still there: a car's parts leave one by one.
    bool seen = false;
    bool left = false;
};

}  // namespace Corvane
