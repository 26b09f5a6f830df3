#pragma once

#include "content/sound/Sounds.h"
#include "platform/wheels/CarCameraSettings.h"
#include "vehicles/physics/MotorControl.h"

/// The pieces that the chassis of cars and bikes share.
namespace content::chassis {

/// A suspension that carries its weight at half its travel.
struct Suspension {
    float travel;
    float spring;
    float damper;

    /// `damping` is a share of what just stops a bounce.
    static Suspension For(float massPerWheel, float travel, float damping);
    /// How far above a standing hub its travel ends.
    float Headroom() const { return travel / 2; }
};

/// With the inertia of a box of that size. It makes the root's colliders slippery.
Body& AddBody(Object& root, float massKg, Vec3 centreOfMass, Vec3 size);
/// A new child of `parent` at the model's origin, to which the model moves.
Object& AddHub(Object& parent, Object& model);
CarCameraSettings& AddFraming(Object& root, float length, float roof);

SoundSource& AddLoop(Object& root, Sound sound);
SoundSource& AddHorn(Object& root, Sound sound);
/// It waits with `emitting` off.
ParticleSystem& AddTyreSmoke(Object& object);

// For VehicleControl and BikeControl.
void FitSounds(Object& root, Sound engine, MotorControl::Sounds& sounds);
/// Two exhausts, `spread` to either side of `place`.
void FitFlames(Object& root, Vec3 place, float spread, MotorControl::Flames& flames);
MotorControl::HitGround Street();
const Recipe& SkidEffect();

/// Gives the root's AIVehicle its rays and its way of driving.
void FitDriver(Object& root, float nose, float halfTrack);

}  // namespace content::chassis
