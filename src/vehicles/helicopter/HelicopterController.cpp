/*
 * Flies the helicopter by the driver's keys, and wrecks it when its health runs out or it strikes
 * something hard. OnKeyPressed turns keys into an engine force and a stick position, `hMove`; each
 * physics step turns these into lift, thrust, yaw and tilt, as long as there is a `DriveVehicle`.
 * That has to be set before AddController, which subscribes to its key events.
 */
#include "vehicles/helicopter/HelicopterController.h"

#include "character/weapons/Impacts.h"
#include "game/Show.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/damage/Wrecking.h"
#include "vehicles/helicopter/HeliRotorController.h"

namespace Corvane {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kSpeedUpPerStep = 0.1f;
constexpr float kSlowDownPerStep = 0.12f;
constexpr float kRotorDegreesPerForce = 40;
constexpr float kForceAtNaturalPitch = 40;
constexpr float kHighestPitch = 1.2f;
constexpr float kStallNewtons = 10;
constexpr float kCrashSpeedSquared = 300;

/// The change that brings an input back towards 0.
float Decay(float input) {
    return -glm::sign(input) * kStep;
}

}  // namespace

// Keeps rotors, sound and force in step, so changes should go through here. A force of 10 gives
// 400 degrees a second and a pitch of 0.25; from 17.5 on, the rotors stay at their top speed of
// 700.
void HelicopterController::SetEngineForce(float value) {
    MainRotorController->SetRotarSpeed(value * kRotorDegreesPerForce);
    SubRotorController->SetRotarSpeed(value * kRotorDegreesPerForce);
    HelicopterSound->pitch = Clamp(value / kForceAtNaturalPitch, 0, kHighestPitch);
    engineForce = value;
}

void HelicopterController::AddController() {
    DriveVehicle->KeyPressed.Add(*this, &HelicopterController::OnKeyPressed);
    HelicopterSound->Play();
}

void HelicopterController::RemoveController() {
    // Needs `DriveVehicle` to unsubscribe, so it comes before that is cleared.
    StopListening();
    HelicopterSound->Stop();
    DriveVehicle = nullptr;
}

void HelicopterController::OnKeyPressed(const std::vector<PressedKeyCode>& keys) {
    // Both axes start out drifting back to the centre, and a direction key replaces the drift on
    // its own axis. On the ground the engine keys still work, but steering is ignored.
    Vec2 change{Decay(hMove.x), Decay(hMove.y)};
    for (const PressedKeyCode key : keys) {
        if (key == PressedKeyCode::SpeedUpPressed) {
            SetEngineForce(std::min(engineForce + kSpeedUpPerStep, kFullEngineForce));
        } else if (key == PressedKeyCode::SpeedDownPressed) {
            SetEngineForce(std::max(engineForce - kSlowDownPerStep, 0.0f));
        } else if (!IsOnGround) {
            Steer(key, change);
        }
    }
    hMove = glm::clamp(hMove + change, -1.0f, 1.0f);
}

void HelicopterController::HitVehicle(float damage) {
    mHealth -= damage;
    if (mHealth <= health / 3) Show(smokeParticle);
    if (mHealth <= 0) DestroyVehicle();
}

void HelicopterController::DestroyVehicle() {
    // Several hits, or a hit and a crash, can each ask for this; only the first gets past.
    if (std::exchange(dead, true)) return;
    StopListening();
    wrecking::ShakeIfNear(Owner().Position());
    // Has to come before the helicopter is removed, as the player may still be attached to the
    // seat.
    if (DriveVehicle) wrecking::KillPlayerIn(*sitPoint);
    impacts::PlayEffect(impacts::kBigExplosion, Owner().Position() + kUp);
    wrecking::Toss(wrecking::LeaveWreck(*destrBody, Owner().WorldPose(), *smokeParticle));
    wrecking::Remove(Owner());
}

void HelicopterController::OnPhysicsStep() {
    if (!DriveVehicle) return;
    Lift();
    Move();
    Tilt();
}

void HelicopterController::OnContactEnter(const Contact& contact) {
    IsOnGround = true;
    // The limit is about 17.3 metres a second: 17 gives 289 and is survived, 18 gives 324 and is
    // not.
    if (SqrLength(contact.relativeVelocity) > kCrashSpeedSquared) DestroyVehicle();
}

void HelicopterController::Steer(PressedKeyCode key, Vec2& change) {
    // The further the stick is forward or back, the weaker the turn: with a `turnForcePercent` of
    // 1.5 it falls from 1.5 in the centre to 0.5 at full stick.
    const float turn = turnForcePercent - std::abs(hMove.y);
    switch (key) {
        case PressedKeyCode::ForwardPressed: change.y = kStep; break;
        case PressedKeyCode::BackPressed: change.y = -kStep; break;
        case PressedKeyCode::LeftPressed: change.x = -kStep; break;
        case PressedKeyCode::RightPressed: change.x = kStep; break;
        case PressedKeyCode::TurnLeftPressed: Yaw(-turn); break;
        case PressedKeyCode::TurnRightPressed: Yaw(turn); break;
        default: break;
    }
}

void HelicopterController::Lift() {
    Body& body = *HelicopterModel;
    const bool stalled = engineForce <= kStallEngineForce && !IsOnGround;
    // Lift thins out with height and is gone at `EffectiveHeight`, which limits the climb. Under a
    // gravity of 9.81, a force of 20 hovers at about half that height.
    const float lift = engineForce * (1 - Clamp01(body.Owner().Position().y / EffectiveHeight));
    // In a stall the drag goes too, so that the helicopter drops freely.
    body.SetDrag(stalled ? 0 : 1);
    Push(kUp * (stalled ? -kStallNewtons : lift * body.Mass()));
}

void HelicopterController::Move() {
    // Without forward stick this is simply `hMove.x`. At full forward it is scaled by
    // `turnTiltForcePercent` less 1, so 1.5 would leave half the turn.
    const float turn = Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    hTurn = Lerp(hTurn, TurnForce * turn, kStep * TurnForce);
    Yaw(hTurn);
    // Pulling back gives no reverse thrust; it only tilts the model.
    Push(kForward * std::max(0.0f, hMove.y * ForwardForce * HelicopterModel->Mass()));
}

void HelicopterController::Tilt() {
    hTilt = Lerp(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, kStep);
    Object& model = HelicopterModel->Owner();
    // Pitch and roll are written directly, while the yaw is read back, as it belongs to the torque
    // from Yaw.
    model.SetLocalEuler({hTilt.y, model.LocalEuler().y, -hTilt.x});
}

void HelicopterController::Push(Vec3 localForce) {
    HelicopterModel->AddForce(HelicopterModel->Owner().ToWorldDirection(localForce));
}

void HelicopterController::Yaw(float torquePerKilogram) {
    Body& body = *HelicopterModel;
    body.AddTorque(body.Owner().Up() * torquePerKilogram * body.Mass());
}

void HelicopterController::StopListening() {
    if (DriveVehicle) DriveVehicle->KeyPressed.Remove(*this, &HelicopterController::OnKeyPressed);
}

}  // namespace Corvane
