#pragma once

#include <array>

#include "game/Prelude.h"
#include "platform/core/Curve.h"

namespace Corvane {

/// Colours the eye laser, or a preview of it, to go with the outfit.
class LaserColor : public Component {
public:
    /// For the line, for the glitter, hit and first beam, and for the second beam.
    using Gradients = std::array<Gradient, 3>;

    Gradients blue;
    Gradients red;
    Gradients green;
    Ref<LineRenderer> laser;
    Ref<ParticleSystem> glitter;
    Ref<ParticleSystem> hit;
    Ref<ParticleSystem> par1;  ///< Optional.
    Ref<ParticleSystem> par2;

    /// 0 is blue, 1 red and 2 green; any other id changes nothing.
    void InitColor(int ID);
};

}  // namespace Corvane
