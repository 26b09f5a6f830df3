#pragma once

#include "game/Prelude.h"

namespace Corvane {

class Tank;

/// The brain of a mission's tank: it stands its ground, fires at the player while it has a clear
/// view of him, and counts towards the mission when it goes.
class AITank : public Component {
public:
    Ref<Tank> mTank;
    float turretSpeed = 0.7f;
    float visionRadius = 20;
    float damage = 50;
    /// It has seen the player or been hit, and engages at any distance.
    bool alert = false;

    void Init(float vision);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    float t = 0;  ///< Seconds on target since it last decided whether to fire.
};

}  // namespace Corvane
