#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A plain garage door, on its trigger: up while the player or his vehicle is there.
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

    // What the notices of the last step said. A leaving counts only if nobody was still there:
    // the hero's body leaves as he sits down in a car that stands inside.
    bool seen = false;
    bool left = false;
};

}  // namespace Corvane
