#pragma once

#include <array>

#include "game/Prelude.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Widget.h"
#include "vehicles/parts/CameraViewSetting.h"

namespace Corvane {

/// The camera of bikes, helicopters, tanks and boats. It shares the chain of objects of the camera
/// on foot, and only one of the two is enabled at a time.
class VehicleCamera : public Component {
public:
    static constexpr float kFieldOfView = 45;

    Ref<Object> target;
    Ref<Object> pivot;
    Ref<Object> camTrans;
    Ref<Object> camObst;  ///< Pulls in ahead of obstacles.
    Ref<Camera> cam;
    LayerMask lineOfSightMask = 0;

    // Following a bike or a helicopter.
    float smooth = 0.3f;  ///< In seconds.
    float distance = 5;
    float height = 1;
    float Angle = 20;  ///< Degrees of pitch, on top of the target's.
    float orbitYSpeed = 10;
    /// Seconds after a drag until it swings back behind the target.
    float resetCameraTime = 2;

    // Behind a tank's gun, whose muzzle points along its -z.
    bool tankCam = false;
    Vec3 Offset{0, 2, 0};
    float distanceTank = 10;
    float distanceSee = 10;

    // Behind a boat.
    bool boatCam = false;
    Vec3 offset{0, 3.57f, 0};
    float dist = 8.9f;

    /// The share of its way that it covers in a frame, behind a tank or a boat.
    float damping = 0.05f;
    float fov = kFieldOfView;

    void Frame(const CameraViewSetting& view);
    void TankCamera();
    void BoatCamera();
    /// Ends the tank's or the boat's mode, and disables the rig.
    void SwitchOff();
    /// Swings the view round a bike or a helicopter.
    void OnDrag(const PointerEvent& data);
    /// How far one sees from `from`, up to `distance`.
    float AdjustLineOfSight(Vec3 from, Vec3 direction) const;

    void OnEnable() override;
    void OnFrame() override;

private:
    void StraightenChain();
    void PullIn(float dt);
    float ObstacleDistance();
    void FollowTank(float dt);
    void FollowBoat();
    void FollowBehind(float dt);
    void Orbit(float dt);
    Vec3 PlaceBehindTank() const;
    Vec3 PlaceBehindBoat() const;
    Vec3 PlaceOnOrbit(Quat view) const;

    float xVelocity = 0;
    float yVelocity = 0;
    float orbitY = 0;  ///< Degrees dragged away from the target's heading.
    float currentRotationAngle = 0;
    float timeWhileNotDrag = 2;
    std::array<RayHit, 64> hits;
};

}  // namespace Corvane
