/*
 * Input moves the wanted angles, the shown angles glide after them, and the camera is placed
 * behind the target from the shown ones, nearer if a ray meets a wall.
 */
#include "game/world/motion/PlayerCamera.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float kWallGapMetres = 0.2f;

}  // namespace

void PlayerCamera::OnStart() {
    const Vec3 angles = Owner().EulerAngles();
    yaw.wanted = yaw.shown = angles.y;
    // Euler angles may come as 350 for a pitch of -10; the signed form suits the clamp to minPitch
    // and maxPitch.
    pitch.wanted = pitch.shown = DeltaAngle(0, angles.x);
}

void PlayerCamera::OnLateFrame() {
    if (!target) return;
    yaw.wanted += Input::Axis("Camera X") * degreesPerUnit;
    pitch.wanted =
        Clamp(pitch.wanted - Input::Axis("Camera Y") * degreesPerUnit, minPitch, maxPitch);
    for (SmoothAngle* angle : {&yaw, &pitch}) {
        angle->shown =
            SmoothDamp(angle->shown, angle->wanted, angle->velocity, smoothSeconds, Clock::Delta());
    }

    const Quat rotation = Euler(pitch.shown, yaw.shown, 0);
    const Vec3 back = rotation * -kForward;
    const auto wall = Physics::Raycast(target->Position(), back, distance, lineOfSightMask);
    // A wall at 3 m puts the camera at 2.8 m, and one at 0.1 m puts it on the target, not in front
    // of it.
    const float reach = wall ? std::max(wall->distance - kWallGapMetres, 0.0f) : distance;
    Owner().SetWorldPose({target->Position() + back * reach, rotation});
}
