#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// One of the city's hidden targets. The first hit finds it for good and takes it away; the last
/// of them to be found pays the reward.
class ShootingAch : public Component {
public:
    /// From 0 to 14, one for each target.
    int id = 0;

    void Shoot();
    /// Forgets every target found.
    void ResetShoot() const;

    void OnStart() override;
};

}  // namespace Corvane
