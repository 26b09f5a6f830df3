#pragma once

#include <vector>

#include "game/Prelude.h"

class BikeControl;
class CarController;

/// What makes a vehicle's model drive. Each function takes a dormant root of scale 1 that looks
/// along +z, has its origin on the ground, and already carries its AIVehicle, with `policeAI` set.
/// It adds the body, wheels, controller, sounds and skids, and gives the AIVehicle its horn, ray
/// point, ray masks and the values of its driver. The solid colliders are the caller's: they
/// come first, and stay `kGroundClearance` above the ground.
namespace content {

inline constexpr float kGroundClearance = 0.32f;

/// How a car feels and sounds.
enum class Handling { Compact, Saloon, Sports, Pickup, Van, Truck, Police };

struct CarMeasures {
    Handling handling = Handling::Saloon;
    float massKg = 1400;
    float wheelRadius = 0.35f;
    /// The wheel models: unrotated, each with its origin at its hub, standing on the ground. The
    /// chassis moves them under hubs of its own.
    Ref<Object> frontLeft;
    Ref<Object> frontRight;
    Ref<Object> rearLeft;
    Ref<Object> rearRight;
    /// The extremes of the solid colliders: the z of both bumpers, and the y of the roof.
    float nose = 2.2f;
    float tail = -2.2f;
    float roof = 1.5f;
    // Optional.
    Ref<Object> steeringWheel;  ///< Turned about its own z.
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> reverseLights;
};

struct CarChassis {
    Body& body;
    CarController& controller;
    CarCameraSettings& camera;
    /// Holds the wheel colliders and no model: it is `CarEnable::wheels`.
    Object& wheels;
};

CarChassis AddCarChassis(Object& root, const CarMeasures& car);
/// The sports car with nitro: it runs on VehicleControl, beside a controller with no wheels. It
/// needs no `CarEnable`, and ignores `handling`.
CarChassis AddNitroChassis(Object& root, const CarMeasures& car);

struct BikeMeasures {
    float wheelRadius = 0.32f;
    /// An unrotated child of the root, at its origin, that holds all that leans: the model, the
    /// wheels and the saddle. The solid colliders and the handles stay outside it.
    Ref<Object> mainBody;
    /// As a car's, below `mainBody`. The front one shows the steering and does not spin.
    Ref<Object> frontWheel;
    Ref<Object> backWheel;
    float nose = 1.1f;
    float tail = -1.1f;
    // Optional.
    Ref<Object> handlebar;  ///< Unrotated, with its origin on the steering column.
    std::vector<Ref<Light>> brakeLights;
};

BikeControl& AddBikeChassis(Object& root, const BikeMeasures& bike);

}  // namespace content
