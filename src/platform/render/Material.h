#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

/// How a surface is drawn: texture x vertex colour x `color`, then light and fog. Renderers share
/// materials, so a change shows on all of them.
struct Material {
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    Color color = kWhite;
    TexturePtr texture;
    Vec2 textureOffset{0};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    /// Drawn behind everything else, around the camera wherever that is: the sky and what is in it.
    bool backdrop = false;
    /// Wins against a surface in the same plane: road markings, blob shadows.
    bool decal = false;
    /// From 0 to 1. An opaque surface glows in `emissionColor` where the alpha of its texture times
    /// that of its vertices is below 1, fully at 0: lit windows cost no second texture.
    float emission = 0;
    Color emissionColor = kWhite;
    /// Set where `emission` goes on and off in play: both forms are then readied in advance, where
    /// others ready only the one they have.
    bool glowsAtTimes = false;
    /// Among blended or backdrop surfaces, a higher order is drawn later.
    int order = 0;

    bool IsBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }

    /// The only such property is "_Emission".
    void SetFloat(std::string_view property, float value);
    /// The only such property is "_MainTex".
    void SetTextureOffset(std::string_view property, Vec2 offset);

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace platform
