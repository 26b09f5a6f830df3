#pragma once

#include "vehicles/physics/MotorControl.h"

/// The physics of a car with nitro and gauges, on four wheel colliders.
class VehicleControl final : public MotorControl {
public:
    /// The models' parent stands at the top of their travel. A collider that is left out is made.
    struct ConnectWheel {
        bool frontWheelDrive = true;
        Ref<Object> frontRight;
        Ref<WheelCollider> wcFR;
        Ref<Object> frontLeft;
        Ref<WheelCollider> wcFL;
        bool backWheelDrive = true;
        Ref<Object> backRight;
        Ref<WheelCollider> wcBR;
        Ref<Object> backLeft;
        Ref<WheelCollider> wcBL;
    };

    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };

    struct CarLights {
        std::vector<Ref<Light>> brakeLights;
        std::vector<Ref<Light>> reverseLights;
    };

    using CarSounds = Sounds;

    struct CarParticles : Flames {
        Recipe brakeParticlePerfab;
    };

    struct CarSetting : Setting {
        Ref<Object> carSteer;  ///< The steering wheel.
        float carPower = 120;
    };

    struct WheelComponent : Wheel {
        float rotation2 = 0;  ///< The model's steering, in degrees.
        float pos_y = 0;      ///< The model rises no higher.
    };

    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;

    /// Front right, front left, back right, back left.
    std::array<WheelComponent, 4> wheels;
    float slip2 = 0;  ///< Adds to `slip` after a knock from another such car.
    bool stopCar = false;

    /// Holds the brake until `stopCar` is cleared.
    void LongBrake();
    /// Holds it for a second, unless it is held already.
    void ShortBrake();

    void OnCreate() override;
    void OnFrame() override { Attend(); }
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnDrawGizmos() override;

private:
    const Setting& GetSetting() const override { return carSetting; }
    const Sounds& GetSounds() const override { return carSounds; }
    const Flames& GetFlames() const override { return carParticles; }

    WheelComponent SetWheelComponent(Object& model, Ref<WheelCollider> given, bool back);
    Sequence ShortBrakeCoroutine();
    void FeelCrash();
    void TakeInputs();
    void ShowLights() const;
    void StepWheel(WheelComponent& wheel);
    void RollFreely(const WheelComponent& wheel);
    void SetGrip(WheelCollider& collider) const;
    void PoseModel(WheelComponent& wheel);
    void SteerWheel(const WheelComponent& wheel) const;

    SequenceHandle shortBrake;
    Vec3 steerCurAngle{0};
    float lastSpeed = -10;
};
