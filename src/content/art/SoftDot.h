#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// White, solid in the middle and gone at the rim: for pools of light, halos and soft shadows.
inline TexturePtr SoftDot() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 64;
        Texture dot{.size = IVec2{kSize}, .pixels = std::vector<Rgba8>(kSize * kSize)};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float out = Length(Vec2{x, y} * (2.0f / (kSize - 1)) - 1.0f);
                dot.At(x, y) = ToBytes(kWhite.WithAlpha(SmoothStep(1, 0, out)));
            }
        }
        return std::make_shared<const Texture>(std::move(dot));
    }();
    return texture;
}

}  // namespace content
