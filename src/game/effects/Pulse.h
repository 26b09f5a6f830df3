#pragma once

#include "game/Prelude.h"

/// Swells and shrinks an object between scale 1 and 1.15, on real time.
class Pulse {
public:
    /// The frame's real time, cut so that a slow frame makes no jump.
    static float StepSeconds();

    /// `speed` is the change of scale in a second.
    void Step(Object& object, float speed);

private:
    bool down = false;
};
