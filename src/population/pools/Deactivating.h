#pragma once

#include "game/Prelude.h"

/// Switches its effect off a while after each activation.
class Deactivating : public Component {
public:
    explicit Deactivating(float lifetime = 0) : lifetime(lifetime) {}

    float lifetime;  ///< Seconds of game time.
    float time = 0;

    void OnEnable() override { countdown = Start(CountDown()); }
    void OnDisable() override;

private:
    Sequence CountDown();

    SequenceHandle countdown;
};
