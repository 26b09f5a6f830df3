#pragma once

#include "platform/core/Color.h"
#include "platform/core/LayerMask.h"
#include "platform/scene/Component.h"

namespace platform {

/// The sun, which shines along its object's forward axis, or a small lamp. Of several live suns
/// the latest counts. A lamp shows as a glow, and tints people and small things within its range.
class Light : public Component {
public:
    enum class Kind { Sun, Point };

    /// A lamp is at its brightest from this intensity on.
    static constexpr float kFullLampIntensity = 8;

    Kind kind = Kind::Point;
    Color color = kWhite;
    float intensity = 1;
    /// The sun's, from quality level 2 on. The size of the shadow map follows the level.
    bool castsShadows = true;
    /// The sun's: what casts shadows on these layers stands still, so that its shadows are kept
    /// from frame to frame. A caster there that moves all the same is drawn each frame from then
    /// on.
    LayerMask stillLayers = 0;
    float range = 3;        ///< A lamp's, in metres.
    float glowSize = 0.8f;  ///< Metres across; 0 for no glow.

    explicit Light(Kind kind = Kind::Point) : kind(kind) {}

    /// From 0 to 1.
    float LampStrength() const { return Clamp01(intensity / kFullLampIntensity); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
