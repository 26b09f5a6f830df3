#pragma once

#include "vehicles/physics/MotorControl.h"

/// The physics of a bike, on two wheel colliders. The body is held upright; only `MainBody` leans
/// into turns and rears under the nitro.
class BikeControl final : public MotorControl {
public:
    struct ConnectWheel {
        Ref<Object> wheelFront;
        Ref<Object> wheelBack;
        /// These carry the wheel models up and down, and start at the top of their travel.
        Ref<Object> AxleFront;
        Ref<Object> AxleBack;
    };

    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting{.Radius = 0.3f};
    };

    struct BikeLights {
        std::vector<Ref<Light>> brakeLights;
    };

    using BikeSounds = Sounds;

    struct BikeParticles : Flames {
        Recipe brakeParticlePrefab;
    };

    struct BikeSetting : Setting {
        BikeSetting();

        Ref<Object> MainBody;
        Ref<Object> bikeSteer;  ///< The handlebar, which turns about its z.
        float maxWheelie = 40;
        float speedWheelie = 30;
        float slipBrake = 3;
        float bikePower = 120;
        float maxTurn = 1.5f;  ///< Degrees of lean for each degree of the handlebar.
    };

    struct WheelComponent : Wheel {
        Ref<Object> axle;
    };

    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;

    /// Lets the bike fall, and tumble on the wheel models' own colliders.
    bool crash = false;
    std::array<WheelComponent, 2> wheels;  ///< Front, back.
    float MotorRotation = 0;               ///< The lean, in degrees to the left.
    float Wheelie = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDrawGizmos() override;

private:
    const Setting& GetSetting() const override { return bikeSetting; }
    const Sounds& GetSounds() const override { return bikeSounds; }
    const Flames& GetFlames() const override { return bikeParticles; }

    WheelComponent SetWheelComponent(Object& model, Object& axle, bool back);
    void ShowSteering();
    void Rear();
    void StandUpright();
    void ShowLights() const;
    void StepWheel(WheelComponent& wheel);
    void RollFreely(const WheelComponent& wheel);
    void TouchGround(WheelComponent& wheel);
    void Hang(const WheelComponent& wheel);

    Quat SteerRotation = kNoRotation;
    float steer2 = 0;       ///< The smoothed angle of the handlebar.
    bool shifting = false;  ///< The nitro fires.
};
