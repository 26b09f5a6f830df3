#pragma once

#include <vector>

#include "game/Prelude.h"
#include "vehicles/boarding/PressedKeyCode.h"

namespace Corvane {

class DriveVehicle;
class HeliRotorController;

/// Flies the player's helicopter. The engine gives a lift that fades with height, so each setting
/// of it has a height at which the helicopter hovers. Without a driver it has no lift at all.
class HelicopterController : public Component {
public:
    static constexpr float kFullEngineForce = 80;
    /// At or below this it falls freely.
    static constexpr float kStallEngineForce = 5;

    Ref<SoundSource> HelicopterSound;
    Ref<Body> HelicopterModel;
    Ref<HeliRotorController> MainRotorController;
    Ref<HeliRotorController> SubRotorController;
    Ref<Object> sitPoint;
    Ref<Object> exitPoint;

    float TurnForce = 3;
    float ForwardForce = 10;
    float ForwardTiltForce = 20;  ///< Degrees of pitch at full input.
    float TurnTiltForce = 30;     ///< Degrees of roll at full input.
    float EffectiveHeight = 130;  ///< Where no lift is left, in metres.
    // The strengths of the banked turn and the flat turn. Each loses 1 at full forward input.
    float turnTiltForcePercent = 1.5f;
    float turnForcePercent = 1.3f;

    float camDistance = 0;
    float camHeight = 0;
    float camAngle = 0;

    float health = 0;
    /// An inactive child made from a recipe, of which a copy is left behind.
    Ref<Object> destrBody;
    Ref<Object> smokeParticle;

    /// The player's, while he flies it.
    Ref<Corvane::DriveVehicle> DriveVehicle;
    float mHealth = 0;
    bool IsOnGround = true;
    bool dead = false;

    /// The lift at height 0, in m/s².
    float EngineForce() const { return engineForce; }
    void SetEngineForce(float value);

    /// Listens to the buttons of `DriveVehicle`, which is already set.
    void AddController();
    void RemoveController();
    /// One physics step with these buttons held.
    void OnKeyPressed(const std::vector<PressedKeyCode>& keys);

    void HitVehicle(float damage);
    void DestroyVehicle();

    void OnCreate() override { mHealth = health; }
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact&) override { IsOnGround = true; }
    void OnContactExit(const Contact&) override { IsOnGround = false; }

private:
    void Steer(PressedKeyCode key, Vec2& change);
    void Lift();
    void Move();
    void Tilt();
    void Push(Vec3 localForce);
    void Yaw(float torquePerKilogram);
    void StopListening();

    float engineForce = 0;
    Vec2 hMove{0};  ///< Sideways and forward input, each from -1 to 1.
    Vec2 hTilt{0};  ///< Roll and pitch, in degrees.
    float hTurn = 0;
};

}  // namespace Corvane
