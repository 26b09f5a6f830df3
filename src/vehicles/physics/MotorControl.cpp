/*
 * Handles the part of driving that does not depend on the number of wheels: inputs, gear changes,
 * speed and gauges. A derived class calls Prepare() before the rest, since it finds the body and
 * the AIVehicle that later calls go through. From then on Attend() serves the frame, and the
 * stages from MeasureSpeed() on serve the physics step. The AIVehicle's status decides whose
 * inputs count. Gear 0 is reverse, or neutral while NeutralGear is set.
 */
#include "vehicles/physics/MotorControl.h"

#include "game/hub/GameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Light.h"
#include "population/traffic/AIVehicle.h"

namespace {

constexpr float kKmhPerMetreASecond = 2.7f;
constexpr float kSteerPerStep = 0.07f;
constexpr float kPauseAfterUpshift = 1;  ///< In seconds, as is the next.
constexpr float kPauseAfterDownshift = 0.1f;
constexpr float kLeaveReverseBelowSpeed = 5;
constexpr float kUpshiftAboveSpeed = 10;
constexpr float kStandingSpeed = 1;
constexpr float kSpeedPerReverseRatio = -10;
constexpr float kLoudestCrashMetresPerSecond = 10;
constexpr float kQuietestCrash = 0.1f;

}  // namespace

// By hand there is a neutral between reverse and first, so leaving reverse takes two calls: one
// sets NeutralGear, the next clears it and picks gear 1. The guard stops at the last entry of
// `gears`, which is index 5 by default.
void MotorControl::ShiftUp() {
    const Setting& setting = GetSetting();
    if (Clock::SinceSceneLoad() < shiftDelay || currentGear + 1 >= std::ssize(setting.gears))
        return;
    if (setting.automaticGear || currentGear > 0) {
        ++currentGear;
    } else {
        if (NeutralGear) currentGear = 1;
        NeutralGear = !NeutralGear;
    }
    shiftDelay = Clock::SinceSceneLoad() + kPauseAfterUpshift;
}

// Takes the same steps back: from first to gear 0 in neutral, then a second call clears
// NeutralGear, which leaves reverse. A third returns early.
void MotorControl::ShiftDown() {
    if (Clock::SinceSceneLoad() < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    if (!GetSetting().automaticGear) NeutralGear = currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay = Clock::SinceSceneLoad() + kPauseAfterDownshift;
}

void MotorControl::OnContactEnter(const Contact& /*contact*/) {
    const Ref<SoundSource> crash = GetSounds().crash;
    if (!crash || crash->IsPlaying()) return;
    // A hit at 5 metres a second plays at half volume, and a slow scrape is still heard at 0.1.
    crash->volume =
        Clamp(Length(myRigidbody->Velocity()) / kLoudestCrashMetresPerSecond, kQuietestCrash, 1);
    crash->Play();
}

void MotorControl::Prepare(const std::vector<Ref<Light>>& lights) {
    AIVScript = Owner().Get<AIVehicle>();
    myRigidbody = Owner().Get<Body>();
    if (GetSounds().horn) AIVScript->horn = GetSounds().horn;
    if (GetSetting().automaticGear) NeutralGear = false;
    muted = IsOff();
    if (!muted) return;
    for (const Ref<Light>& light : lights) light->SetEnabled(false);
}

bool MotorControl::IsOff() const {
    return AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
}

bool MotorControl::IsResting() const {
    return IsOff() && myRigidbody->IsSleeping();
}

void MotorControl::Attend() {
    // Entered while the vehicle is off and once more after it comes on, to lift the mute. After
    // that the sources are left alone.
    if (IsOff() || muted) {
        muted = IsOff();
        for (const Ref<SoundSource>& source : {GetSounds().IdleEngine, GetSounds().nitro}) {
            if (source) source->mute = muted;
        }
    }
    AIVScript->AIActive = AIVScript->vehicleStatus == VehicleStatus::AI;
    if (AIVScript->vehicleStatus != VehicleStatus::Player) return;
    PublishGauges();
    if (GetSetting().automaticGear) return;
    if (Input::Pressed(Key::PageUp)) ShiftUp();
    if (Input::Pressed(Key::PageDown)) ShiftDown();
}

void MotorControl::PublishGauges() const {
    AIVScript->automaticGear = GetSetting().automaticGear;
    AIVScript->neutralGear = NeutralGear;
    AIVScript->currentGear = currentGear;
    AIVScript->motorRPM = motorRPM;
    AIVScript->powerShift = powerShift;
}

void MotorControl::MeasureSpeed() {
    speed = AIVScript->vehicleSpeed = Length(myRigidbody->Velocity()) * kKmhPerMetreASecond;
}

void MotorControl::ReadInputs() {
    using Corvane::GameManager;
    switch (AIVScript->vehicleStatus) {
        case VehicleStatus::Player: {
            // A key moves its axis and presses an on-screen control too, so the sums are limited.
            const float back = Clamp(GameManager::accelBack + Input::Axis("Vertical"), -1, 1);
            const float turn = Clamp(GameManager::steerAmount + Input::Axis("Horizontal"), -1, 1);
            accel = GameManager::accelFwd != 0 ? GameManager::accelFwd : back;
            // Going from the middle to full lock takes 15 steps, as each moves by at most 0.07.
            steer = MoveTowards(steer, turn, kSteerPerStep);
            brake = GameManager::brake;
            shift = GameManager::shift;
            break;
        }
        case VehicleStatus::AI:
            accel = AIVScript->AIAccel;
            steer = Clamp(AIVScript->AISteer, -1, 1);
            brake = AIVScript->AIBrake;
            break;
        case VehicleStatus::EmptyOn:
            steer = accel = 0;
            brake = shift = false;
            break;
        case VehicleStatus::EmptyOff: break;
    }
}

void MotorControl::ShiftAutomatically(float reverseBelowSpeed) {
    const Setting& setting = GetSetting();
    if (!setting.automaticGear) return;
    // Into reverse from first and out of it again at a crawl; between the forward gears by the
    // engine's speed.
    const bool up =
        (currentGear == 0 && accel > 0 && speed < kLeaveReverseBelowSpeed) ||
        (motorRPM > setting.shiftUpRPM && accel > 0 && speed > kUpshiftAboveSpeed && !brake);
    const bool down = (currentGear == 1 && accel < 0 && speed < reverseBelowSpeed) ||
                      (motorRPM < setting.shiftDownRPM && currentGear >= 2);
    if (up) {
        ShiftUp();
    } else if (down) {
        ShiftDown();
    }
}

// Backward is set below 1 km/h in gear 0 and holds as the speed grows, so that pulling back then
// gives positive throttle and pushing forward negative. With the default reverse ratio the sign is
// turned only below 100 km/h, which is -10 times -10.
void MotorControl::TurnThrottleInReverse() {
    if (speed < kStandingSpeed) Backward = true;
    if (currentGear != 0) Backward = false;
    if (Backward && speed < kSpeedPerReverseRatio * GetSetting().gears[0]) accel = -accel;
}
