#pragma once

#include "game/Prelude.h"

namespace Corvane {
class MinigunSound;
}

namespace content {

/// On a weapon's model: shows the grenade or rocket only while there is one to fire.
class ShownWhileLoaded : public Component {
public:
    Ref<MeshRenderer> round;

    void OnFrame() override;
};

/// Turns the minigun's barrels as its motor is heard to.
class SpinningBarrels : public Component {
public:
    Ref<Corvane::MinigunSound> motor;

    void OnFrame() override;
    void OnDisable() override { degreesPerSecond = 0; }

private:
    float degreesPerSecond = 0;
};

}  // namespace content
