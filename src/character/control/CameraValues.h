#pragma once

namespace Corvane {

/// The tuning of the camera on foot. Offsets are in metres from the player's feet, in the rig's
/// frame; speeds are blend rates; angles are in degrees.
struct CameraValues {
    float turnSmooth = 0.1f;  ///< Seconds; 0 takes the look input as it is.
    float moveSpeed = 9;
    float aimSpeed = 25;
    float y_rotate_speed = 8;
    float x_rotate_speed = 8;
    float minAngle = -35;
    float maxAngle = 35;
    float normalZ = -3;
    float normalX = 0;
    float aimZ = -0.5f;
    float aimX = 0;
    float normalY = 0;
    float crouchY = 0;
    float adaptSpeed = 9;
    float scopeZ = 0;
    float scopeX = 0;
    float scopeY = 0;
    float normalFOV = 0;
    float scopeFOV = 0;
    float runningFOV = 0;
};

}  // namespace Corvane
