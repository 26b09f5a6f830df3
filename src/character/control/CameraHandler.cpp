/*
 * Follows the target with a camera built from several parts: the owner carries position and yaw,
 * pivot the pitch and the sideways and vertical offset, and camTrans the distance. Each physics
 * step sets the framing, then the rotation, then moves the owner after its target, while each
 * frame shifts camObst to get clear of obstacles. Once dead is set, a slow orbit replaces the
 * physics work until ReInit.
 */
#include "character/control/CameraHandler.h"

#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "character/control/InputHandler.h"
#include "character/projectiles/GrenadePath.h"
#include "game/hub/GameManager.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Corvane {
namespace {

constexpr LayerMask kObstacles = MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles);
constexpr float kHeadHeight = 1.8f;
constexpr float kPullInRate = 8;
constexpr float kReturnRate = 16;

constexpr float kRecentreAfterSeconds = 10;
constexpr float kScopeShowsWithinDegrees = 2;
constexpr float kScopeSlowdown = 2;
constexpr float kAimSlowdown = 1.3f;

constexpr float kRespawnDistance = 2.5f;
constexpr float kDeathDelaySeconds = 0.5f;
constexpr float kDeathHeight = 2.5f;
constexpr float kDeathPitchDegrees = 30;
constexpr float kOrbitDegreesPerSecond = 3;

}  // namespace

void CameraHandler::Init(const InputHandler& inp) {
    sm = inp.states;
    target = sm->Owner();
}

void CameraHandler::ReInit() {
    // Stopped first, because a death camera still waiting out its delay would set dead again after
    // this reset.
    deathCamera.Stop();
    tiltAngle = 0;
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({-kForward * kRespawnDistance});
    crosshair->SetActive(true);
    dead = false;
}

void CameraHandler::CameraOnForward() {
    Recentre(1);
    // Already past the limit, so recentring goes on at each step until the player looks, walks or
    // aims.
    timeOffset = kRecentreAfterSeconds + 1;
}

void CameraHandler::OnPhysicsStep() {
    if (!target) return;
    if (dead) {
        // At 3 degrees a second a full circle takes two minutes.
        Owner().Turn(kUp * kOrbitDegreesPerSecond * Clock::kStepSeconds);
        return;
    }
    HandlePosition();
    HandleRotation();
    const float rate = isAiming->value ? values.aimSpeed : values.moveSpeed;
    Owner().SetPosition(Lerp(Owner().Position(), target->Position(), rate * Clock::kStepSeconds));
}

void CameraHandler::OnFrame() {
    const bool checks = GameManager::instance->canCheckObstcl;
    const float distance = checks && target ? ObstacleDistance() : 0;
    const Vec3 wanted = distance == 0 ? Vec3{0} : Vec3{xChange, yChange, distance};
    // The rate depends on whether checks are on, not on the direction: 8 while they are, both in
    // and back, and 16 once they are off.
    camObst->SetLocalPosition(Lerp(camObst->LocalPosition(), wanted,
                                   Clock::Delta() * (checks ? kPullInRate : kReturnRate)));
}

float CameraHandler::ObstacleDistance() {
    const Vec3 head = target->Position() + kUp * kHeadHeight;
    const Vec3 camera = camTrans->Position();
    const int count = Physics::SphereCastAll(head, radiusCheck, camera - head,
                                             Distance(head, camera), hits, kObstacles);
    float furthest = 0;
    // Measured from the camera, the furthest hit is the one nearest the head. Hits at 1 and 3
    // metres give 3, so the camera clears both, but the result never exceeds minDis.
    for (const RayHit& hit : std::span{hits}.first(count)) {
        if (!InHiearchyOf(*hit.object, *target))
            furthest = std::max(furthest, Distance(hit.point, camera));
    }
    return std::min(furthest, minDis);
}

// Later choices override earlier ones: the scope replaces the aiming offset, the left pivot
// mirrors whichever x was chosen, and running sets the field of view even over the scope's.
CameraHandler::Framing CameraHandler::WantedFraming() const {
    Framing framing{
        {values.normalX, isCrouching->value ? values.crouchY : values.normalY, values.normalZ},
        values.normalFOV};
    if (Controls::Held(control::kAim) || alwaysAiming) {
        framing.offset.x = values.aimX;
        framing.offset.z = values.aimZ;
    }
    if (isScope->value) framing = {{values.scopeX, values.scopeY, values.scopeZ}, values.scopeFOV};
    if (isLeftPivot->value) framing.offset.x = -framing.offset.x;
    if (sm->states.isRunning) framing.fieldOfView = values.runningFOV;
    return framing;
}

void CameraHandler::HandlePosition() {
    const auto [offset, fieldOfView] = WantedFraming();
    const float factor = Clock::kStepSeconds * values.adaptSpeed;
    mainCamera->fieldOfView = Lerp(mainCamera->fieldOfView, fieldOfView, factor);
    const Vec3 side = pivot->LocalPosition();
    pivot->SetLocalPosition(Lerp(side, {offset.x, offset.y, side.z}, factor));
    const Vec3 back = camTrans->LocalPosition();
    camTrans->SetLocalPosition(Lerp(back, {back.x, back.y, offset.z}, factor));
    // Waits for the zoom to be nearly done: with a wanted field of view of 20, the scope appears
    // at 22.
    ShowScope(isScope->value && mainCamera->fieldOfView - fieldOfView <= kScopeShowsWithinDegrees);

    const Vec3 view = camTrans->Forward();
    grenadeHorizontalAngleInput->value = GrenadePath::AngleOfVector(view);
    // Rounding can push a unit vector's y just past 1, where asin gives NaN, hence the clamp.
    grenadeVerticalAngleInput->value = Degrees(std::asin(Clamp(view.y, -1, 1)));
}

void CameraHandler::ShowScope(bool show) {
    mainCamera->cullingMask = show ? scopeMask : normalMask;
    scopeImage->SetActive(show);
    for (const Ref<Object>& control : {crouchBut, sprintBut, crosshair}) control->SetActive(!show);
}

/// This step's look input, smoothed. Also counts how long the player has been idle.
Vec2 CameraHandler::ReadLook() {
    const Vec2 look =
        mouse
            ? Vec2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")}
            : Vec2{Controls::Axis(control::kLookX), Controls::Axis(control::kLookY)} * rotateSpeed;
    const bool walks =
        Controls::Axis(control::kHorizontal) != 0 || Controls::Axis(control::kVertical) != 0;
    // Aiming or walking counts as activity too, so the view recentres only after more than 10
    // seconds without any of these.
    timeOffset = look != Vec2{0} || isAiming->value || walks ? 0 : timeOffset + Clock::kStepSeconds;

    for (int axis = 0; axis < 2; ++axis) {
        smooth[axis] = values.turnSmooth > 0
                           ? SmoothDamp(smooth[axis], look[axis], smoothVelocity[axis],
                                        values.turnSmooth, Clock::kStepSeconds)
                           : look[axis];
    }
    // The scope is looked through while aiming, so it slows the view twice over.
    Vec2 turn = smooth;
    // Scope and aim together divide the turn by 2 * 1.3 = 2.6.
    if (isScope->value) turn /= kScopeSlowdown;
    if (isAiming->value) turn /= kAimSlowdown;
    return turn;
}

void CameraHandler::HandleRotation() {
    const Vec2 look = ReadLook();
    if (timeOffset > kRecentreAfterSeconds) {
        Recentre(Clock::kStepSeconds * offsetSpeed);
        return;
    }
    lookAngle += look.x * values.y_rotate_speed;
    tiltAngle = Clamp(tiltAngle - look.y * values.x_rotate_speed, values.minAngle, values.maxAngle);
    Owner().SetRotation(Euler(0, lookAngle, 0));
    pivot->SetLocalRotation(Euler(tiltAngle, 0, 0));
}

void CameraHandler::Recentre(float factor) {
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), target->LocalRotation(), factor));
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), kNoRotation, factor));
    // Both angles are read back from the new pose, or the next look input would jump to where the
    // view was before.
    lookAngle = Owner().LocalEuler().y;
    tiltAngle = CheckAngle(pivot->LocalEuler().x);
}

Sequence CameraHandler::DeathCameraIE(float z) {
    // The usual camera keeps following during this delay; dead is set last, and from then on the
    // orbit takes over.
    co_await Seconds(kDeathDelaySeconds);
    pivot->SetLocalPose({});
    camTrans->SetLocalPose({{0, kDeathHeight, -z}, Euler(kDeathPitchDegrees, 0, 0)});
    Owner().SetWorldPose({target->Position()});
    crosshair->SetActive(false);
    dead = true;
}

}  // namespace Corvane
