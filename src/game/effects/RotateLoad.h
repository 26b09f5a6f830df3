#pragma once

#include "game/Prelude.h"

/// Spins the loading icon on real time.
class RotateLoad : public Component {
public:
    void OnFrame() override { Owner().Turn({0, 0, kDegreesPerSecond * Clock::RealDelta()}); }

private:
    static constexpr float kDegreesPerSecond = -40;
};
