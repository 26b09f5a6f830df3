#pragma once

#include <array>

#include "character/control/PlayerReferences.h"
#include "character/projectiles/BulletObject.h"

namespace Corvane {

/// On the model of a weapon that launches projectiles: predicts the arc, shows it and fires.
class BulletPath : public Component {
public:
    Recipe pathPreview;  ///< Carries a PathPreview. Optional.
    BulletObject bullet;
    Ref<Object> aim;  ///< Where the projectile starts.
    std::shared_ptr<const FloatVariable> grenadeVerticalAngleInput;
    std::shared_ptr<const FloatVariable> grenadeHorizontalAngleInput;
    std::shared_ptr<const BoolVariable> isAiming;

    /// Launches along the arc that was last predicted.
    void ShootGrenade();

    void OnFrame() override;
    void OnDisable() override { RemovePreview(); }

private:
    void PredictArc();
    void ShowPreview();
    void RemovePreview();

    std::array<Vec3, 128> grenadePath;
    int grenadePathLength = 0;
    Ref<Object> _pathPreview;
};

}  // namespace Corvane
