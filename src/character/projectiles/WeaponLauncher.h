#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// One gun of a tank, at its muzzle.
class WeaponLauncher : public Component {
public:
    /// The player's tank fires with this damage, and that alone is what makes its shells fly true.
    static constexpr float kPlayerDamage = 300;

    float FireRate = 0.1f;  ///< Half the seconds between two shots.
    float Spread = 1;       ///< In hundredths of the direction.
    float ForceShoot = 8000;
    std::vector<SoundClipPtr> SoundGun;
    bool shake = false;

    /// The gun that its tank has chosen.
    bool OnActive = false;

    /// Fires a shell of damage `d`, if the gun is ready. `pl` is whether the player fires.
    void Shoot(float d, bool pl);

    void OnStart() override;

private:
    float nextFireTime = 0;
    Ref<SoundSource> audioSource;
};

}  // namespace Corvane
