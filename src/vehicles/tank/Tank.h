#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

class AITank;
class AITankScene;
class DriveVehicle;
class WeaponLauncher;

/// The hull, turret and guns of every tank. The player's `TankController` works it, or else an
/// enemy brain on the same object.
class Tank : public Component {
public:
    /// Faces along its +z.
    Ref<Object> Turret;
    /// Its muzzle points along its -z, so it hangs from a mount that is turned about.
    Ref<Object> MainGun;
    // Which local angle of each is driven.
    Vec3 TurretBaseAxis{0, 1, 0};
    Vec3 MainGunBaseAxis{1, 0, 0};
    float TurretSpeed = 20;  ///< Degrees a second for each unit of input.
    float TankSpeed = 5;     ///< Sixty times its top speed in metres a second.
    float TurnSpeed = 20;    ///< Degrees a second.
    /// Limits of the gun in degrees, which count upwards for `AimTarget` and downwards for `Aim`.
    float MaingunMinTurnX = -10;
    float MaingunMaxTurnX = 45;
    /// It has overturned when its up axis has less height than this.
    float FlipRatio = 0.7f;
    /// Driving over a drop, it is pulled down to the ground.
    bool checkGround = false;
    std::vector<Ref<WeaponLauncher>> WeaponLists;
    Ref<Object> sitPoint;
    Ref<Object> exitPoint;

    float health = 10000;
    /// An inactive child made from a recipe, of which a copy is left behind. Its first child is
    /// the turret, which flies off.
    Ref<Object> destrBody;
    Ref<Object> smokeParticle;

    /// The player's, while he drives it.
    Ref<Corvane::DriveVehicle> DriveVehicle;
    Ref<SoundSource> audioSource;  ///< The engine.
    int CurrentWeapon = 0;
    float mHealth = 0;
    bool inWater = false;
    bool dead = false;

    /// It has no enemy brain, and its shells count as the player's.
    bool Player() const { return !aiTank && !aITankScene; }

    /// One physics step of throttle (x) and steering (y).
    void Move(Vec2 moveVector);
    /// The velocity that brings it down to the ground.
    Vec3 GetHeight();
    /// One physics step of turning the turret (x) and raising the gun (y).
    void Aim(Vec2 aimVector);
    /// One frame of aiming 3 m ahead of `target`. True once the gun points there.
    bool AimTarget(const Object& target, float AITurretSpeed, float GunSpeed);
    /// No scenery stands between the turret and `target`'s chest.
    bool HasClearView(const Object& target) const;
    static float CheckAngle(float x) { return x > 180 ? x - 360 : x; }

    /// `d` is the shell's damage.
    void FireWeapon(float d);
    void SwitchWeapon();

    void InitHP(float hp) { health = mHealth = hp; }
    void HitVehicle(float damage);
    void DestroyVehicle();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

private:
    static constexpr float kRightingSeconds = 3;

    void RightItself();
    void LeaveWreck();

    Ref<Body> tankModel;
    Ref<AITank> aiTank;
    Ref<AITankScene> aITankScene;
    // The local angles of the turret and the gun at rest.
    Vec3 turrentEulerAngle{0};
    Vec3 maingunEulerAngle{0};
    float rotationX = 0;
    float currentSpeed = 0;      ///< The throttle, smoothed.
    float t = kRightingSeconds;  ///< Left until an overturned hull is set upright.
    float yH = 0;                ///< Its speed towards the ground, negative.
    /// From before the step: a parked car stands fast, and has stopped the hull by the time that
    /// the contact is told.
    Vec3 approachVelocity{0};
    bool smoke = false;
};

}  // namespace Corvane
