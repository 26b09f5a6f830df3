/*
 * Places the camera each frame in one of three ways: behind a tank's gun, behind a boat, or on an
 * orbit round a bike or a helicopter. `tankCam` and `boatCam` choose the way, and the orbit is
 * used when neither is set. TankCamera and BoatCamera put the rig in place at once, and the frames
 * after that ease it along, so `target` has to be set before either is called. Obstacles are
 * handled apart from this, by moving `camObst` forward within the chain.
 */
#include "vehicles/camera/VehicleCamera.h"

#include "character/control/CameraHandler.h"
#include "character/control/ControlNames.h"
#include "game/hub/GameManager.h"
#include "platform/input/Controls.h"
#include "platform/render/Camera.h"

namespace Corvane {
namespace {

constexpr LayerMask kObstacles = MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles);
constexpr float kLookoutHeight = 3;
constexpr float kClearance = 0.4f;
constexpr float kPullInRate = 8;
constexpr float kReturnRate = 16;

constexpr float kSightMetres = 10;
constexpr float kZoomedSightMetres = 26;
constexpr float kZoomedFieldOfView = 18;
constexpr float kZoomRate = 3;
constexpr float kBoatFieldOfView = 60;

constexpr float kOrbitPerPixel = 0.02f;
constexpr float kOrbitRate = 3;
constexpr float kStraightenRate = 5;
constexpr float kLongSinceDragSeconds = 2;

// Goes the short way round: from 350 to 10 degrees the difference is 20, so it damps towards 370
// and not back through 180.
float DampAngle(float current, float target, float& velocity, float smoothSeconds, float dt) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothSeconds, dt);
}

}  // namespace

void VehicleCamera::Frame(const CameraViewSetting& view) {
    distance = view.distance;
    height = view.height;
    Angle = view.Angle;
}

void VehicleCamera::TankCamera() {
    StraightenChain();
    distanceSee = kSightMetres;
    // Forward points out of the back of the gun, so subtracting it gives a point ahead of the
    // muzzle, and adding it in PlaceBehindTank gives one behind.
    Owner().LookAt(target->Position() - target->Forward() * distanceTank);
    Owner().SetPosition(PlaceBehindTank());
    tankCam = true;
}

void VehicleCamera::BoatCamera() {
    StraightenChain();
    cam->fieldOfView = kBoatFieldOfView;
    Owner().SetPosition(PlaceBehindBoat());
    Owner().LookAt(target->Position());
    boatCam = true;
}

void VehicleCamera::SwitchOff() {
    fov = kFieldOfView;
    tankCam = boatCam = false;
    SetEnabled(false);
}

void VehicleCamera::OnDrag(const PointerEvent& data) {
    // At the default `orbitYSpeed` of 10 a pixel is worth 0.2 degrees, so a drag of 100 pixels
    // turns the view by 20.
    orbitY += data.movement.x * orbitYSpeed * kOrbitPerPixel;
    timeWhileNotDrag = 0;
}

float VehicleCamera::AdjustLineOfSight(Vec3 from, Vec3 direction) const {
    const auto hit = Physics::Raycast(from, direction, distance, lineOfSightMask);
    return hit ? hit->distance : distance;
}

void VehicleCamera::OnEnable() {
    // The test against `resetCameraTime` is strict, so at its default of 2 the orbit lasts for one
    // frame, and following takes over in the next.
    timeWhileNotDrag = kLongSinceDragSeconds;
    // The first frame is still an orbit, which must start from where the view is.
    currentRotationAngle = Owner().EulerAngles().y;
}

void VehicleCamera::OnFrame() {
    if (Clock::Scale() == 0 || !target) return;
    const float dt = Clock::Delta();
    // Comes before the rig is moved, so obstacles are measured from where the last frame left the
    // camera.
    PullIn(dt);
    if (tankCam) {
        FollowTank(dt);
    } else if (boatCam) {
        FollowBoat();
    } else {
        if (timeWhileNotDrag > resetCameraTime) {
            FollowBehind(dt);
        } else {
            Orbit(dt);
        }
        // The camera on foot may have left the pivot shifted or turned. That is eased out here,
        // while the tank and boat modes clear it at once in StraightenChain.
        pivot->SetLocalPose({Lerp(pivot->LocalPosition(), Vec3{0}, kStraightenRate * dt),
                             Slerp(pivot->LocalRotation(), kNoRotation, kStraightenRate * dt)});
    }
    timeWhileNotDrag += dt;
}

void VehicleCamera::StraightenChain() {
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({});
}

void VehicleCamera::PullIn(float dt) {
    const bool checks = GameManager::instance->canCheckObstcl;
    // With the check off the goal is 0, so an earlier pull is let out again, at the faster rate.
    const Vec3 wanted = kForward * (checks ? ObstacleDistance() : 0);
    camObst->SetLocalPosition(
        Lerp(camObst->LocalPosition(), wanted, (checks ? kPullInRate : kReturnRate) * dt));
}

float VehicleCamera::ObstacleDistance() {
    const Vec3 lookout = GameManager::instance->player->Position() + kUp * kLookoutHeight;
    const Vec3 camera = camTrans->Position();
    const int count = Physics::SphereCastAll(lookout, kClearance, camera - lookout,
                                             Distance(lookout, camera), hits, kObstacles);
    // The camera has to pass every obstacle, so the hit furthest from it counts: with hits 2 and 4
    // metres away it asks for 4. Without a hit the result is 0, and the last line keeps it from
    // going beyond `distance`.
    float furthest = 0;
    // `hits` is kept between frames, so the entries from `count` on may be left from an earlier
    // cast.
    for (const RayHit& hit : std::span{hits}.first(count)) {
        // The target may be a part, such as a tank's gun; the rest of its vehicle is no obstacle.
        if (!CameraHandler::InHiearchyOf(*hit.object, target->Root()))
            furthest = std::max(furthest, Distance(hit.point, camera));
    }
    return std::min(furthest, distance);
}

void VehicleCamera::FollowTank(float dt) {
    if (Controls::Held(control::kAim)) {
        cam->fieldOfView = Lerp(cam->fieldOfView, kZoomedFieldOfView, kZoomRate * dt);
        distanceSee = Lerp(distanceSee, kZoomedSightMetres, kZoomRate * dt);
    } else {
        // Aiming zooms in gradually, but letting go returns to the normal view at once.
        cam->fieldOfView = kFieldOfView;
        distanceSee = kSightMetres;
    }
    Owner().LookAt(target->Position() - target->Forward() * distanceSee);
    Owner().SetPosition(Lerp(Owner().Position(), PlaceBehindTank(), damping));
}

void VehicleCamera::FollowBoat() {
    Owner().SetPosition(Lerp(Owner().Position(), PlaceBehindBoat(), damping));
    Owner().LookAt(target->Position());
}

void VehicleCamera::FollowBehind(float dt) {
    const Vec3 now = Owner().EulerAngles();
    const Vec3 wanted = target->EulerAngles();
    const float pitch = DampAngle(now.x, wanted.x + Angle, xVelocity, smooth, dt);
    currentRotationAngle = DampAngle(now.y, wanted.y, yVelocity, smooth, dt);
    // Forgets the drag, so that the next one starts from straight behind the target.
    orbitY = 0;
    const Quat view = Euler(pitch, currentRotationAngle, 0);
    Owner().SetWorldPose({PlaceOnOrbit(view), view});
}

void VehicleCamera::Orbit(float dt) {
    const Vec3 heading = target->EulerAngles();
    // The dragged angle is added to the target's heading, so the view keeps its side of the
    // vehicle as that turns. FollowBehind works on the same `currentRotationAngle`, which lets
    // either take over without a jump.
    currentRotationAngle = LerpAngle(currentRotationAngle, heading.y + orbitY, kOrbitRate * dt);
    const Quat view = Euler(heading.x + Angle, currentRotationAngle, 0);
    Owner().SetWorldPose({PlaceOnOrbit(view), view});
}

Vec3 VehicleCamera::PlaceBehindTank() const {
    return target->Position() + target->Forward() * distanceTank + Offset;
}

Vec3 VehicleCamera::PlaceBehindBoat() const {
    return target->Position() - target->Forward() * dist + offset;
}

Vec3 VehicleCamera::PlaceOnOrbit(Quat view) const {
    // Steps back along the view from a point above the target. Behind a level target, a pitch of
    // 20 and a distance of 5 put the camera about 4.7 metres back and 1.7 up, plus `height`.
    return target->Position() + kUp * height - view * kForward * distance;
}

}  // namespace Corvane
