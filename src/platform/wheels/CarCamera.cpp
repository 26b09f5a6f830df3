/*
 * Puts a chase camera behind a car late in each frame. Follow eases heading, height and rush
 * towards the car's motion, LookRound adds the player's own angles, and Place turns all of that
 * into a pose and pulls it in front of obstacles. The eased values live from frame to frame, and
 * start afresh when the followed car changes or the camera is switched.
 */
#include "platform/wheels/CarCamera.h"

#include "platform/audio/SoundListener.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/wheels/ActiveVehicle.h"

namespace platform {
namespace {

constexpr float kSwingSeconds = 0.22f;
/// In a slide the camera looks this much of the way from the car's nose to its travel.
constexpr float kTravelShare = 0.5f;
constexpr float kMovingSpeed = 3;  ///< In m/s, as is the next.
constexpr float kRushSpeed = 40;
constexpr float kRushDegrees = 12;
constexpr float kRushDistanceShare = 0.1f;
constexpr float kLensRadius = 0.35f;
constexpr float kLeastClearance = 0.15f;

constexpr float kDegreesPerMouseUnit = 1.6f;
constexpr float kDegreesPerPadUnit = 0.25f;
constexpr float kLowestLook = -14;
constexpr float kHighestLook = 50;
constexpr float kLookHoldSeconds = 1.2f;

// Shares of the way that are gone in a second.
constexpr float kHeightRate = 9;
constexpr float kRushRate = 2;
constexpr float kReturnRate = 2.5f;
constexpr float kClearRate = 3;

// 0 along +z and 90 along +x, the order of arguments that makes it a yaw.
float HeadingOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

CarCameraSettings::Framing FramingOf(const Object& car) {
    const Ref<CarCameraSettings> settings = car.GetInParents<CarCameraSettings>();
    return settings && settings->IsEnabled() ? settings->framing : CarCameraSettings::Framing{};
}

}  // namespace

void CarCamera::SetOn(bool value) {
    on = value;
    // With no car remembered, the next frame that has one snaps behind it instead of easing over
    // from the old place.
    framed = {};
    view = Owner().GetInChildren<Camera>();
    if (view) view->SetEnabled(on);
    if (const auto ear = Owner().GetInChildren<SoundListener>()) ear->SetEnabled(on);
}

void CarCamera::OnLateFrame() {
    const Ref<Object> car = on ? Followed() : Ref<Object>{};
    if (!car) return;
    if (std::exchange(framed, car) != car) {
        yaw = HeadingOf(car->Forward());
        height = car->Position().y;
        look = Vec2{0};
        yawSpeed = rush = 0;
        clearance = 1;
    }

    const Ref<Body> body = car->GetInParents<Body>();
    const Vec3 velocity = body ? Level(body->Velocity()) : Vec3{0};
    const float seconds = Clock::Delta();
    // A frame in which no time passes has nothing to ease, but the pose is still set.
    if (seconds > 0) {
        Follow(*car, velocity, seconds);
        LookRound(Length(velocity), seconds);
    }
    Place(*car, seconds);
}

Ref<Object> CarCamera::Followed() const {
    const Ref<CarDrive> active = ActiveVehicle::Get();
    // An explicit target wins over the active vehicle.
    return target || !active ? target : Ref<Object>{active->Owner()};
}

void CarCamera::Follow(const Object& car, Vec3 velocity, float seconds) {
    const float ahead = Dot(velocity, car.Forward());
    // The share is 0 at 3 m/s, 0.25 at 4.5 and 0.5 at 6. A slow car's travel is too erratic to
    // steer the view by.
    const float travelShare = kTravelShare * InverseLerp(kMovingSpeed, 2 * kMovingSpeed, ahead);
    const float heading = LerpAngle(HeadingOf(car.Forward()), HeadingOf(velocity), travelShare);
    // Aims at the nearest equal angle, so it takes the short way round: from 350 to a heading of
    // 10 the goal is 370. `yaw` itself may therefore leave the range of one turn.
    yaw = SmoothDamp(yaw, yaw + DeltaAngle(yaw, heading), yawSpeed, kSwingSeconds, seconds);
    height = Lerp(height, car.Position().y, kHeightRate * seconds);
    // Reversing counts as 0, and 20 m/s as 0.5.
    rush = Lerp(rush, Clamp01(ahead / kRushSpeed), kRushRate * seconds);
}

void CarCamera::LookRound(float speed, float seconds) {
    const Vec2 drag =
        Input::Mode() == InputMode::Keyboard
            ? Vec2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")} * kDegreesPerMouseUnit
            : Vec2{Controls::Axis(lookAxisX), Controls::Axis(lookAxisY)} * kDegreesPerPadUnit;
    // Yaw is wrapped to half a turn either way, 190 becoming -170, so that the later return to 0
    // takes the short way.
    look = {DeltaAngle(0, look.x + drag.x), Clamp(look.y - drag.y, kLowestLook, kHighestLook)};
    lookIdleSeconds = drag == Vec2{0} ? lookIdleSeconds + seconds : 0;
    // Beside a standing car the player's view stays where it was put.
    if (lookIdleSeconds > kLookHoldSeconds && speed > kMovingSpeed) {
        look = Lerp(look, Vec2{0}, kReturnRate * seconds);
    }
}

void CarCamera::Place(const Object& car, float seconds) {
    const CarCameraSettings::Framing framing = FramingOf(car);
    const Quat rotation = Euler(framing.pitch + look.y, yaw + look.x, 0);
    // Only the height lags, which keeps bumps out of the view; the level position is the car's
    // own.
    const Vec3 focus = Level(car.Position()) + kUp * (height + framing.height);
    const Vec3 back = rotation * -kForward;
    const float distance = framing.distance * (1 + kRushDistanceShare * rush);

    // It jumps in front of an obstacle, and glides out again.
    const auto hit = Physics::SphereCast(focus, kLensRadius, back, distance, obstacleMask);
    // A hit 1.5 m along a distance of 6 leaves 0.25. The floor stops the camera from ending up on
    // the focus.
    const float free = hit ? std::max(hit->distance / distance, kLeastClearance) : 1;
    // The smaller value wins, so a drop takes effect at once while a rise is eased: once clear,
    // 0.25 becomes 0.295 after 0.02 s.
    clearance = std::min(free, Lerp(clearance, 1, kClearRate * seconds));

    Owner().SetWorldPose({focus + back * (distance * clearance), rotation});
    if (view) view->fieldOfView = fieldOfView + kRushDegrees * rush;
}

}  // namespace platform
