#pragma once

#include "game/Prelude.h"

namespace content {

/// Carries the rocket's model along the straight flight of the particle that strikes, at the same
/// speed, so that its flame and smoke lead to the blast.
class RocketFlight : public Component {
public:
    float speed = 0;  ///< Metres a second, along its +z.

    void OnFrame() override { Owner().Move(Owner().Forward() * (speed * Clock::Delta())); }
};

}  // namespace content
