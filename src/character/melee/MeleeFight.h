#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// Beside a character's animator: lands punches and kicks at the moments that their clips name.
class MeleeFight : public Component {
public:
    float humanForce = 0;
    float carForce = 0;

    void CheckForHit();
    void Kick();
    void PlaySFX();

    void OnCreate() override;
    void OnAnimationEvent(std::string_view name) override;

private:
    void KickPerson(StatesManager& victim) const;
    void KickVehicle(const Collider& collider) const;

    Ref<StatesManager> states;
};

}  // namespace Corvane
