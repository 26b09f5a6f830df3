#pragma once

#include "game/Prelude.h"

/// Turns its object in each physics step, by as much as it would in its first frame.
class Halvorn_Rotate : public Component {
public:
    Vec3 rotation{0};  ///< Degrees a second; from the first frame on, degrees a step.

    void OnStart() override { rotation *= Clock::Delta(); }
    void OnPhysicsStep() override { Owner().Turn(rotation); }
};
