#pragma once

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// A pickup that unlocks a car.
class CarKey : public Component {
public:
    Ref<Object> car;
    SoundClipPtr clip;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
