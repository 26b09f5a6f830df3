#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// At the player's eyes, beside their glow: draws the beam of the eye laser.
class LaserBeam : public Component {
public:
    Ref<ParticleSystem> eyes;
    Ref<ParticleSystem> hit;  ///< Not below `eyes`, which would start it along with itself.
    Ref<LineRenderer> laser;  ///< Two points, in this object's space.

    /// Where the last shot was aimed, and whether anything is there.
    void LaserCast(Vec3 p, bool h) {
        point = p;
        hitted = h;
    }

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowBeam();
    void HideBeam();

    Ref<StatesManager> player;
    float timer = 0;  ///< Seconds of charging.
    Vec3 point;
    bool hitted = false;
};

}  // namespace Corvane
