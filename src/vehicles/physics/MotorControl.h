#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

class AIVehicle;

/// What VehicleControl and BikeControl share: inputs, gearbox, engine, nitro and skids. Speeds are
/// in the gauges' km/h, which are metres a second times 2.7.
class MotorControl : public Component {
public:
    struct HitGround {
        SoundClipPtr brakeSound;
        SoundClipPtr groundSound;
        Color brakeColor;
    };

    struct WheelSetting {
        float Radius = 0.4f;
        float Weight = 1000;
        float Distance = 0.2f;  ///< The suspension's travel.
        /// The share of the brake torque that reaches the wheel. It sets how fast a vehicle of this
        /// mass slows with no pedal down.
        float brakeGain = 1;
    };

    struct Setting {
        bool showNormalGizmos = false;
        std::vector<HitGround> hitGround;  ///< Only the first is used.
        float springs = 25000;
        float dampers = 1500;
        float shiftPower = 150;  ///< The engine's torque under nitro.
        float brakePower = 8000;
        Vec3 shiftCentre{0, -0.8f, 0};  ///< The centre of mass.
        float maxSteerAngle = 25;
        float shiftDownRPM = 1500;
        float shiftUpRPM = 2500;
        float idleRPM = 500;
        float stiffness = 2;
        bool automaticGear = true;
        std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< The first is reverse.
        float LimitBackwardSpeed = 60;
        float LimitForwardSpeed = 220;
    };

    struct Sounds {
        Ref<SoundSource> IdleEngine;
        Ref<SoundSource> crash;
        Ref<SoundSource> horn;
        Ref<SoundSource> nitro;
    };

    struct Flames {
        Ref<ParticleSystem> shiftParticle1;
        Ref<ParticleSystem> shiftParticle2;
    };

    struct Wheel {
        Ref<Object> wheel;  ///< The model.
        Ref<WheelCollider> collider;
        Ref<Object> Particle;  ///< The skid effect, made when first needed.
        Vec3 startPos{0};
        float rotation = 0;  ///< The model's spin, in degrees.
        float maxSteer = 0;
        bool drive = false;
        bool back = false;
    };

    /// The share of the torque that is left, for each `efficiencyTableStep` of engine speed.
    std::vector<float> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1,
                                       1,     0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                       0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    float efficiencyTableStep = 250;

    // The inputs of this step. `shift` is the nitro button.
    float steer = 0;
    float accel = 0;
    bool brake = false;
    bool shift = false;

    float speed = 0;
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0;
    float powerShift = 100;  ///< The nitro's reserve.
    float slip = 0;          ///< Divides the tyres' stiffness.

    void ShiftUp();
    void ShiftDown();

    void OnContactEnter(const Contact& contact) override;

protected:
    virtual const Setting& GetSetting() const = 0;
    virtual const Sounds& GetSounds() const = 0;
    virtual const Flames& GetFlames() const = 0;

    /// Finds the body and the AIVehicle, and puts out `lights` if the vehicle stands empty and off.
    void Prepare(const std::vector<Ref<Light>>& lights);
    WheelCollider& AddCollider(const Object& model);
    void FitCollider(WheelCollider& collider, const WheelSetting& wheelSetting) const;
    bool IsOff() const;
    /// Asleep with nobody at the controls: a step would change nothing.
    bool IsResting() const;

    /// The frame's work: muting, the AI's switch, the gauges and the gear keys.
    void Attend();

    // The stages of a physics step, in their order.
    void MeasureSpeed();
    void ReadInputs();
    void ShiftAutomatically(float reverseBelowSpeed);
    void TurnThrottleInReverse();
    void BeginWheels();
    void CountRevs(const Wheel& wheel, float neutralFactor);
    /// Brakes the wheel if the inputs say so, and tells whether they did.
    bool BrakeWheel(Wheel& wheel, float slipUnderThrottle);
    float StiffnessAt(float totalSlip) const;
    /// Tells whether the nitro fires.
    bool RunNitro(bool allowed, float power, float volume);
    void SpinModel(Wheel& wheel) const;
    void ShowSkid(Wheel& wheel, const Recipe& effect, float volume);
    static void StopSkid(const Wheel& wheel);
    /// How far the model's tyre is above the ground that its collider touches. The car measures
    /// it in its own scale, the bike in metres.
    float GapBelow(const Wheel& wheel, float scale = 1) const;
    void TurnEngine();
    void DriveWheel(const Wheel& wheel) const;
    float SteerAngleAtSpeed(const Wheel& wheel) const;
    void SoundEngine() const;

    Ref<AIVehicle> AIVScript;
    Ref<Body> myRigidbody;
    float w_rotate = 0;  ///< The spin at which a braked model is held.

private:
    void PublishGauges() const;
    void FadeFlames(float rate) const;

    float curTorque = 100;
    float wantedRPM = 0;
    float rpm = 0;  ///< Of the driven wheels.
    int motorizedWheels = 0;
    float shiftDelay = 0;    ///< No gear is changed before this time in the scene.
    bool shifmotor = false;  ///< The nitro is armed.
    bool Backward = false;
    bool muted = true;
};
