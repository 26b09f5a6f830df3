#pragma once

#include "game/Prelude.h"

namespace Corvane {

class Tank;

/// The brain of a tank that guards a place in the city. Its turret always follows the player. It
/// fires when it sees him and, once provoked, for as long as he stays near.
class AITankScene : public Component {
public:
    Ref<Tank> mTank;
    float turretSpeed = 0.7f;
    float visionRadius = 20;
    /// How near the player keeps a provoked tank firing.
    float endRadius = 40;
    float damage = 50;
    float fireDelay = 2;
    float hP = 0;
    /// Once destroyed it stays so. The save knows it by its place among its siblings at loading.
    bool oneLife = false;
    float agroTime = 0;  ///< Seconds for which it stays provoked.

    void Hit();
    void Death();
    /// Brings it and all its siblings back at the next load.
    void ResetTanks();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Engage();
    void CalmDown();

    int saveIndex = 0;
    float fireTimer = 0;
    float agroTimer = 0;
    bool attacked = false;
    bool dead = false;
};

}  // namespace Corvane
