/*
 * Turns the state of the car into sound, light and movement of its models. OnFrame runs the steps
 * for engine, lamps, skids and wheels in turn, while OnContactEnter answers a crash by itself. The
 * engine sound follows the gearbox and the demand for drive, smoke and skid noise follow the slip
 * that the wheel colliders report, and both loops are faded through FadeLoop.
 */
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/wheels/CarDrive.h"
#include "platform/wheels/WheelCollider.h"

namespace platform {
namespace {

constexpr float kIdleRpm = 800;
constexpr float kHighestRpm = 6500;
/// The share of the revs that the gas gives while the clutch still slips.
constexpr float kLaunchRevs = 0.3f;
constexpr float kRpmRate = 9;  ///< The share of the way that is gone in a second.
constexpr float kIdlePitch = 0.65f;
constexpr float kHighestPitch = 2;
constexpr float kIdleVolume = 0.5f;
constexpr float kVolumePerSecond = 4;

constexpr float kSkidSlip = 0.3f;
constexpr float kLoudSkidSlip = 0.8f;
constexpr float kSkidKmh = 8;
constexpr float kSteeringWheelRatio = 2;

constexpr float kLightestCrash = 2;  ///< Metres a second of the car's own speed lost in a contact.
constexpr float kHeaviestCrash = 16;
constexpr float kQuietestCrashVolume = 0.35f;

/// Fades a loop, which only plays while it can be heard.
void FadeLoop(SoundSource& source, float volume) {
    // At 4 a second, a fade from silence to full volume takes a quarter of a second.
    source.volume = MoveTowards(source.volume, volume, kVolumePerSecond * Clock::Delta());
    if (source.volume > 0 && !source.IsPlaying()) source.Play();
    if (source.volume == 0 && source.IsPlaying()) source.Stop();
}

void SwitchLights(const std::vector<Ref<Light>>& lights, bool on) {
    for (const Ref<Light>& light : lights) {
        light->intensity = Light::kFullLampIntensity;
        light->SetEnabled(on);
    }
}

}  // namespace

void CarDrive::OnFrame() {
    // PoseWheels and ShowSkids use the wheel colliders without testing for them, so this check has
    // to come first.
    if (!HasWheels()) return;
    SoundEngine();
    ShowLights();
    ShowSkids();
    if (canControl || !body->IsSleeping()) PoseWheels();
}

void CarDrive::OnContactEnter(const Contact& contact) {
    // Impulse over mass is a change of speed: 13500 newton-seconds on 1500 kg make 9 m/s, whatever
    // the car weighs.
    const float jolt = Length(contact.impulse) / body->Mass();
    if (!bodySound || crashClips.empty() || jolt < kLightestCrash) return;
    const float weight = InverseLerp(kLightestCrash, kHeaviestCrash, jolt);
    // The clips are taken to run from light to heavy. With three of them, a jolt of 9 weighs (9 -
    // 2) / 14 = 0.5 and picks index 1. The test for an empty list above keeps the unsigned size()
    // - 1 from wrapping round.
    const SoundClipPtr& clip = crashClips[RoundToInt(weight * (crashClips.size() - 1))];
    if (!bodySound->IsPlaying(clip))
        bodySound->PlayOnce(clip, Lerp(kQuietestCrashVolume, 1, weight));
}

void CarDrive::PoseWheels() {
    constexpr float kDegreesPerSecondPerRpm = 6;
    for (std::size_t corner = 0; corner < wheels.size(); ++corner) {
        const WheelCollider& wheel = *wheels[corner].collider;
        if (!wheels[corner].model || !wheel.IsLive()) continue;
        float& turn = wheelTurns[corner];
        // One turn a minute is 6 degrees a second. Wrapping at 360 keeps the angle small, so it
        // loses no precision on a long drive.
        turn = Repeat(turn + wheel.Rpm() * kDegreesPerSecondPerRpm * Clock::Delta(), 360);
        const Object& mount = wheel.Owner();
        wheels[corner].model->Parent()->SetWorldPose(
            {mount.Position() - mount.Up() * wheel.Droop(),
             mount.Rotation() * Euler(turn, wheel.steerAngle, 0)});
    }
    if (steeringWheel) {
        // Turned from the rest pose and not from the last frame, so no error builds up: 30 degrees
        // at the wheel give -60 here.
        const float turn = -wheels[kFrontLeft].collider->steerAngle * kSteeringWheelRatio;
        steeringWheel->SetLocalRotation(steeringWheelRest * Euler(0, 0, turn));
    }
}

void CarDrive::ShowLights() {
    const bool driven = engineRunning && (canControl || externalInput || Speed() > kSkidKmh);
    SwitchLights(brakeLights, driven && demand.brake > 0);
    SwitchLights(reverseLights, driven && direction < 0);
}

void CarDrive::SoundEngine() {
    const float load = gearbox.IsChanging() ? 0 : demand.drive;
    // Full gas at rest gives 0.3 of the revs, so the engine heads for 800 + 0.3 * 5700 = 2510 rpm
    // although the gearbox still reports 0.
    const float revs = std::max(gearbox.Revs(), kLaunchRevs * load);
    const float wanted = engineRunning ? Lerp(kIdleRpm, kHighestRpm, revs) : 0;
    engineRpm = Lerp(engineRpm, wanted, kRpmRate * Clock::Delta());
    if (!engineSound) return;
    engineSound->pitch =
        Lerp(kIdlePitch, kHighestPitch, InverseLerp(kIdleRpm, kHighestRpm, engineRpm));
    FadeLoop(*engineSound, engineRunning ? Lerp(kIdleVolume, 1, load) : 0);
}

void CarDrive::ShowSkids() {
    const bool moving = Speed() > kSkidKmh;
    float worstSlip = 0;
    for (const Wheel& wheel : wheels) {
        const std::optional<GroundHit>& hit = wheel.collider->Ground();
        // A wheel in the air or a car at walking pace counts as not slipping, which also ends its
        // smoke.
        const float slip = moving && hit ? std::hypot(hit->forwardSlip, hit->sidewaysSlip) : 0;
        if (wheel.smoke) wheel.smoke->settings.emitting = slip > kSkidSlip;
        worstSlip = std::max(worstSlip, slip);
    }
    // The worst wheel alone sets the volume: a slip of 0.55 lies halfway from 0.3 to 0.8 and asks
    // for 0.5.
    if (skidSound) FadeLoop(*skidSound, InverseLerp(kSkidSlip, kLoudSkidSlip, worstSlip));
}

}  // namespace platform
