#pragma once

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// A pickup that repairs the player's vehicle once, for nothing.
class CarHeal : public Component {
public:
    SoundClipPtr sound;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
