#pragma once

namespace Corvane {

/// How fast a kind of character moves, in metres a second. The two rotate speeds are blend rates.
struct ControllerStats {
    float moveSpeed = 4;
    float sprintSpeed = 6;
    float crounhSpeed = 2;
    float aimSpeed = 2;
    float rotateSpeed = 8;
    float flyingSpeed = 16;
    float climbSpeed = 2;
    float jetSpeed = 6;
    float jetRotateSpeed = 8;
};

}  // namespace Corvane
