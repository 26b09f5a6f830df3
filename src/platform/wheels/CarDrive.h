#pragma once

#include <array>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/wheels/Gearbox.h"

namespace platform {

/// How a car drives.
struct CarTuning {
    float acceleration = 5.5f;  ///< From rest, in m/s². It fades towards the top speed.
    float topSpeed = 140;       ///< In km/h.
    float reverseSpeed = 35;
    int gears = 5;
    float frontDriveShare = 0.5f;  ///< 0 drives the rear wheels alone, 1 the front ones.
    float braking = 11;            ///< In m/s², as far as the tyres allow.
    float steerLock = 36;          ///< Degrees.
    /// The sideways pull, in m/s², that full steering asks for: the lock narrows with speed.
    float cornering = 12;
    float downforce = 0.002f;  ///< In m/s² for each (m/s)².
    /// In km/h. External inputs drive no faster, and are braked for a bend that is too tight.
    float externalSpeedLimit = 62;
};

/// Drives the body on its object through four wheel colliders: engine, automatic gears, brakes,
/// steering and assists, with the sounds, lights and wheel models that go with them. Without wheels
/// it only keeps its state and tells the speed. With nobody in control it brakes and stands.
class CarDrive : public Component {
public:
    enum Corner { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

    struct Wheel {
        Ref<WheelCollider> collider;
        /// Optional. Its parent is the hub, which is moved, steered and spun.
        Ref<Object> model;
        /// Optional. It emits while the tyre slides.
        Ref<ParticleSystem> smoke;
    };

    /// What a player presses. The back pedal brakes, and from a standstill reverses.
    struct Pedals {
        float forward = 0;
        float back = 0;
        float steer = 0;  ///< From -1, left, to 1. It may jump: the car smooths it.
        bool handbrake = false;
    };

    struct Assists {
        bool antiLock = false;   ///< ABS: the foot brake locks no wheel.
        bool antiSpin = false;   ///< TCS: the engine spins no wheel.
        bool stability = false;  ///< ESP: a turn that the steering did not ask for is checked.
        bool steering = false;   ///< The front wheels follow a slide.
        bool traction = false;   ///< The car's travel is bent towards where it points.
    };

    CarTuning tuning;
    std::array<Wheel, 4> wheels;  ///< By `Corner`: all four, or none.
    // All of these are optional.
    Ref<Object> steeringWheel;  ///< Turned about its z.
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> reverseLights;
    Ref<SoundSource> engineSound;
    Ref<SoundSource> skidSound;
    Ref<SoundSource> bodySound;  ///< Plays the clips below.
    SoundClipPtr startClip;
    std::vector<SoundClipPtr> crashClips;

    /// `pedals` drive the car, and end any external input. Cleared when the car is switched off.
    bool canControl = false;
    /// Whoever set this writes the inputs below.
    bool externalInput = false;
    bool engineRunning = false;
    Assists assists;
    Pedals pedals;

    // From 0 to 1.
    float gasInput = 0;
    float brakeInput = 0;  ///< With `direction` -1 it stops the car, and then drives it backwards.
    float handbrakeInput = 0;
    float clutchInput = 0;
    float fuelInput = 1;
    /// From -1, left, to 1. An external one tells which way the nose is to swing, also in reverse.
    float steerInput = 0;
    int direction = 1;

    void StartEngine();
    void StopEngine() { engineRunning = false; }

    /// In km/h, whichever way.
    float Speed() const;
    bool IsChangingGear() const { return gearbox.IsChanging(); }
    /// From 1; 0 is reverse.
    int Gear() const { return direction < 0 ? 0 : gearbox.Gear(); }
    float EngineRpm() const { return engineRpm; }
    /// In the world.
    Vec3 CentreOfMass() const;
    bool HasWheels() const { return static_cast<bool>(wheels[kFrontLeft].collider); }
    Ref<Object> RearLeftWheelTransform() const { return wheels[kRearLeft].model; }
    Ref<Object> RearRightWheelTransform() const { return wheels[kRearRight].model; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;

private:
    /// What the inputs come to, each from 0 to 1.
    struct Demand {
        float drive = 0;
        float brake = 0;
    };

    void ReadPedals();
    void Park();
    Demand ResolveInputs() const;
    void GovernExternalDriver();
    float UsableLock() const;
    void Steer();
    void Drive(float drive);
    void Brake(float brake);
    void PressDown();
    void CheckYaw();
    void BendTravel();
    void RightIfOverturned();
    bool IsGrounded() const;
    /// Degrees by which the rear axle travels to the right of where the car points.
    float SlideAngle() const;

    void PoseWheels();
    void ShowLights();
    void SoundEngine();
    void ShowSkids();

    Ref<Body> body;
    Gearbox gearbox;
    Demand demand;
    Vec3 localVelocity{0};
    std::array<float, 4> wheelTurns{};  ///< In degrees.
    Quat steeringWheelRest = kNoRotation;
    Vec3 rearAxle{0};  ///< Its middle, in the car's space.
    float wheelbase = 1;
    float askedSteerAngle = 0;
    float engineRpm = 0;
    float overturnedSeconds = 0;
};

}  // namespace platform
