#pragma once

#include <array>

#include "character/control/CameraValues.h"
#include "character/control/PlayerReferences.h"
#include "platform/physics/Physics.h"

namespace Corvane {

class InputHandler;
class StatesManager;

/// The camera on foot, on the root of a chain: the root follows and yaws, `pivot` tilts and steps
/// aside, `camTrans` keeps the distance, and `camObst` pulls in ahead of obstacles.
class CameraHandler : public Component {
public:
    Ref<Object> pivot;
    Ref<Object> camTrans;
    Ref<Object> camObst;  ///< Also where the player's aim starts.
    Ref<Camera> mainCamera;
    std::shared_ptr<const BoolVariable> isLeftPivot;
    std::shared_ptr<const BoolVariable> isAiming;
    std::shared_ptr<const BoolVariable> isCrouching;
    std::shared_ptr<const BoolVariable> isScope;
    LayerMask normalMask = kAllLayers;
    LayerMask scopeMask = kAllLayers;
    Ref<Object> scopeImage;
    // Hidden behind the scope.
    Ref<Object> crouchBut;
    Ref<Object> sprintBut;
    Ref<Object> crosshair;
    /// Where the camera points, in degrees, for the arc of a grenade.
    std::shared_ptr<FloatVariable> grenadeVerticalAngleInput;
    std::shared_ptr<FloatVariable> grenadeHorizontalAngleInput;
    float rotateSpeed = 0;  ///< The sensitivity of the look pad.
    float offsetSpeed = 0;  ///< The rate at which an idle camera swings behind the player.
    /// Reads the mouse itself in place of the look pad.
    bool mouse = false;
    bool alwaysAiming = false;
    float radiusCheck = 0.4f;
    float minDis = 4;  ///< The furthest that it pulls in.
    /// How far it steps aside and up while it is pulled in.
    float xChange = -0.7f;
    float yChange = 0.5f;
    CameraValues values;

    Ref<Object> target;

    void Init(const InputHandler& inp);
    /// Ends the death camera.
    void ReInit();
    /// After a moment, circles the body from `z` metres.
    void DeathCamera(float z) { deathCamera = Start(DeathCameraIE(z)); }
    /// Puts the rig behind the player, and keeps it there until the next input.
    void CameraOnForward();
    void LookAngle(float degrees) { lookAngle = degrees; }
    void TiltAngle(float degrees) { tiltAngle = degrees; }

    /// From [0, 360) to (-180, 180].
    static float CheckAngle(float x) { return x > 180 ? x - 360 : x; }
    static bool InHiearchyOf(const Object& target, const Object& parent) {
        return target.IsWithin(parent);
    }

    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    struct Framing {
        Vec3 offset;
        float fieldOfView;
    };

    Framing WantedFraming() const;
    void HandlePosition();
    void ShowScope(bool show);
    void HandleRotation();
    Vec2 ReadLook();
    void Recentre(float factor);
    float ObstacleDistance();
    Sequence DeathCameraIE(float z);

    Ref<StatesManager> sm;
    Vec2 smooth;
    Vec2 smoothVelocity;
    float lookAngle = 0;
    float tiltAngle = 0;
    float timeOffset = 0;  ///< Seconds without input.
    bool dead = false;
    SequenceHandle deathCamera;
    std::array<RayHit, 64> hits;
};

}  // namespace Corvane
