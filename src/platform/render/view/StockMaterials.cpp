/*
 * Builds three shared materials once, when the system is constructed, and computes the textures of
 * the two round ones from curves of alpha over radius.
 */
#include "platform/render/view/StockMaterials.h"

#include "platform/core/Curve.h"

namespace platform {
namespace {

constexpr int kDiscPixels = 64;

/// White, with an alpha that runs from the centre, at 0, to the rim, at 1.
TexturePtr MakeDisc(const Curve& alpha) {
    Texture disc{.size = IVec2{kDiscPixels}};
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            // Dividing by one less than the size puts pixel 0 at -1 and pixel 63 at 1, so the disc
            // is symmetrical and touches all four edges. The corners lie at about 1.41, past the
            // last key of the curves.
            const Vec2 offset = Vec2{x, y} * (2.0f / (kDiscPixels - 1)) - 1.0f;
            disc.pixels.push_back(ToBytes(kWhite.WithAlpha(alpha.Evaluate(Length(offset)))));
        }
    }
    return std::make_shared<const Texture>(std::move(disc));
}

MaterialPtr MakeUnlit(Material::Blend blend, TexturePtr texture) {
    return MakeMaterial(
        {.texture = std::move(texture), .blend = blend, .lit = false, .twoSided = true});
}

}  // namespace

StockMaterials::StockMaterials()
    : plain(MakeUnlit(Material::Blend::Alpha, nullptr)),
      softDot(MakeUnlit(Material::Blend::Alpha,
                        MakeDisc({{0, 1}, {0.35f, 0.9f}, {0.8f, 0.15f}, {1, 0}}))),
      glow(MakeUnlit(Material::Blend::Additive,
                     MakeDisc({{0.1f, 1}, {0.25f, 0.55f}, {0.5f, 0.2f}, {0.75f, 0.05f}, {1, 0}}))) {
}

}  // namespace platform
