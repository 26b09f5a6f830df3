#pragma once

#include "game/Prelude.h"

namespace content {

/// Runs the links of the track that its object draws, by as far as that has moved. In a turn on the
/// spot the two tracks run against each other.
class RollingTrack : public Component {
public:
    Ref<Renderer> belt;
    /// Raised while it rolls.
    Ref<ParticleSystem> dust;

    void OnStart() override { lastPosition = Owner().Position(); }
    void OnLateFrame() override;

private:
    Vec3 lastPosition{0};
};

}  // namespace content
