#pragma once

namespace Corvane {

/// Where the vehicle camera follows from.
struct CameraViewSetting {
    float distance = 5;
    float height = 1;
    float Angle = 20;  ///< Degrees of downward pitch.
};

}  // namespace Corvane
