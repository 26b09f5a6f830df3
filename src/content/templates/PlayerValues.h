#pragma once

#include "character/control/PlayerReferences.h"
#include "platform/scene/World.h"

namespace content {

/// The live values that the hero's input, camera, crosshair and weapons share.
struct PlayerValues final : System {
    static PlayerValues& Shared() { return World::Use<PlayerValues>(); }

    Corvane::PlayerReferences references;
    /// The camera's pitch and heading, in degrees.
    std::shared_ptr<Corvane::FloatVariable> grenadeVerticalAngle =
        std::make_shared<Corvane::FloatVariable>();
    std::shared_ptr<Corvane::FloatVariable> grenadeHorizontalAngle =
        std::make_shared<Corvane::FloatVariable>();
};

}  // namespace content
