#pragma once

#include "game/Prelude.h"

/// Walks its object along a line, and every so often puts it back to the start.
class TitleWalk : public Component {
public:
    float time = 60;  ///< Seconds of a walk.
    bool vectorWalk = false;
    Vec3 direction{0};
    float speed = 0;

    void OnStart() override { offset = Owner().Position(); }
    void OnFrame() override;

private:
    Vec3 offset{0};
    float t = 0;
};
