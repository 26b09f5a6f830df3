#pragma once

#include "game/Prelude.h"

namespace Corvane {

enum class RotateAxe { X, Y, Z };

/// Turns its object slowly about one of its own axes.
class Rotate : public Component {
public:
    RotateAxe rotateAxe = RotateAxe::X;
    float speed = 0;  ///< In tens of degrees a second.

    void OnFrame() override;
};

}  // namespace Corvane

enum class Rotation { x, y, z };

/// Turns its object fast about one of its own axes.
class Rotate : public Component {
public:
    Rotation rotation = Rotation::x;
    float speed = 0;  ///< In thousands of degrees a second.

    void OnFrame() override;
};
