#pragma once

#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

/// Shakes its own object, a camera or a holder above one, about the local pose that it is given.
class CameraShake : public Component {
public:
    /// Shakes every live `CameraShake`, on top of any shakes under way. A magnitude of 2.5 is a
    /// degree or two; `roughness` is how fast it trembles.
    static void Once(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Shake {
        float magnitude = 0;
        float roughness = 0;
        float fadeIn = 0;
        float fadeOut = 0;
        float phase = 0;
        float age = 0;

        /// Pitch, yaw and roll, in magnitudes.
        Vec3 Swing() const;
    };

    void ReturnToRest();

    std::vector<Shake> shakes;
    Pose rest;
    std::optional<Pose> shaken;  ///< What the object was last set to.
};

}  // namespace platform
