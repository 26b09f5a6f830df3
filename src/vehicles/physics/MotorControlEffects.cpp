/*
 * Gives a vehicle its nitro boost, exhaust flames, tyre smoke and squeal, and engine note. It
 * works from driving state such as `speed`, `accel` and `brake`, and hands back `curTorque`, which
 * `DriveWheel` later turns into wheel torque. The nitro, flame and skid steps run once per wheel,
 * so their rates add up within a physics step, while `SoundEngine` runs once, after `TurnEngine`
 * has settled `motorRPM`.
 */
#include "game/audio/AudioManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/wheels/WheelCollider.h"
#include "vehicles/physics/MotorControl.h"

namespace {

/// The share of the way that a volume or a flame goes at each call.
constexpr float kFade = 10 * Clock::kStepSeconds;

// The nitro runs once for each wheel, so these rates count for each of them.
constexpr float kNitroDrainPerSecond = 10;
constexpr float kNitroRefillPerSecond = 5;
constexpr float kNitroQuietPerSecond = 2;
constexpr float kFullReserve = 100;
constexpr float kRearmReserve = 20;
constexpr float kNitroAboveSpeed = 50;
constexpr int kNitroFromGear = 2;
constexpr float kFlameRate = 50;

constexpr float kSquealSlip = 0.5f;
constexpr float kSmokeSlip = 0.6f;
constexpr float kSkidStartVolume = 0.2f;
constexpr float kSkidReach = 50;

constexpr float kIdlePitch = 0.6f;
constexpr float kPitchUpToShift = 0.5f;
constexpr float kHighestPitch = 10;
constexpr float kIdleVolume = 0.5f;
constexpr float kVolumePerStep = 0.01f;

Object& SpawnSkid(const Recipe& effect, Vec3 position, Object& vehicle) {
    Object& skid = Object::Spawn(effect, position, vehicle.Rotation(), vehicle);
    skid.SetName("WheelParticle");
    SoundSource& source = skid.Add<SoundSource>();
    source.group = mixer::kEffects;
    source.volume = kSkidStartVolume;
    source.maxDistance = kSkidReach;
    source.spatialBlend = 1;
    return skid;
}

}  // namespace

bool MotorControl::RunNitro(bool allowed, float power, float volume) {
    const Ref<SoundSource> sound = GetSounds().nitro;
    const bool fires =
        allowed && shift && currentGear >= kNitroFromGear && speed > kNitroAboveSpeed && shifmotor;
    if (fires) {
        if (powerShift == 0) shifmotor = false;
        powerShift = MoveTowards(powerShift, 0, kNitroDrainPerSecond * Clock::kStepSeconds);
        if (sound) sound->volume = Lerp(sound->volume, volume, kFade);
        if (sound && !sound->IsPlaying()) sound->Play();
    } else {
        if (powerShift > kRearmReserve) shifmotor = true;
        powerShift =
            MoveTowards(powerShift, kFullReserve, kNitroRefillPerSecond * Clock::kStepSeconds);
        if (sound)
            sound->volume =
                MoveTowards(sound->volume, 0, kNitroQuietPerSecond * Clock::kStepSeconds);
        // `MoveTowards` lands exactly on 0, so this comparison does come true; a `Lerp` would only
        // get near it.
        if (sound && sound->volume == 0) sound->Stop();
    }
    // The call that finds the reserve empty still has `fires` true, so the torque and the flames
    // need this second test.
    const bool burns = fires && powerShift > 0;
    curTorque = burns ? GetSetting().shiftPower : power;
    FadeFlames(burns ? kFlameRate : 0);
    return fires;
}

void MotorControl::FadeFlames(float rate) const {
    for (const auto& flame : {GetFlames().shiftParticle1, GetFlames().shiftParticle2}) {
        if (flame) flame->settings.rate = Lerp(flame->settings.rate, rate, kFade);
    }
}

void MotorControl::ShowSkid(Wheel& wheel, const Recipe& effect, float volume) {
    if (!effect || GetSetting().hitGround.empty()) return;
    // Made at the first skid and kept in the wheel, so later skids reuse the same object.
    if (!wheel.Particle) wheel.Particle = SpawnSkid(effect, wheel.wheel->Position(), Owner());
    const HitGround& ground = GetSetting().hitGround.front();
    SoundSource& sound = *wheel.Particle->Get<SoundSource>();
    ParticleSettings& smoke = wheel.Particle->GetInChildren<ParticleSystem>()->settings;
    // Reads the ground contact, so the wheel must be grounded. Braking passes any limit, but a car
    // at a speed of 1 or less never skids.
    const auto skidsBeyond = [&](float limit) {
        return (brake || std::abs(wheel.collider->Ground()->sidewaysSlip) > limit) && speed > 1;
    };

    if (skidsBeyond(kSquealSlip)) {
        sound.SetClip(ground.brakeSound);
    } else if (!sound.IsPlaying()) {
        // The squeal may cut in at once, but the ground sound waits until the source has gone
        // silent.
        sound.SetClip(ground.groundSound);
    }
    smoke.color = ground.brakeColor;
    // A slip of 0.55 picks the squeal clip yet lies below this limit, so the smoke stops and the
    // volume fades.
    if (!skidsBeyond(kSmokeSlip)) {
        smoke.emitting = false;
        sound.volume = Lerp(sound.volume, 0, kFade);
    } else if (accel < 0 || wheel.back) {
        if (!sound.IsPlaying()) sound.Play();
        smoke.emitting = true;
        sound.volume = volume;
    }
}

void MotorControl::StopSkid(const Wheel& wheel) {
    if (wheel.Particle) wheel.Particle->GetInChildren<ParticleSystem>()->settings.emitting = false;
}

void MotorControl::SoundEngine() const {
    const Ref<SoundSource> engine = GetSounds().IdleEngine;
    if (!engine || IsOff()) return;
    const Setting& setting = GetSetting();
    const float revs = (motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM);
    // Idle revs give a pitch of 0.6 and the shift-up revs 1.1; halfway between them it is 0.85.
    engine->pitch = Clamp(revs * kPitchUpToShift + kIdlePitch, 0, kHighestPitch);
    engine->volume =
        MoveTowards(engine->volume, Clamp01(std::abs(accel) + kIdleVolume), kVolumePerStep);
}
