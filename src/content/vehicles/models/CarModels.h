#pragma once

#include <vector>

#include "content/vehicles/Chassis.h"
#include "game/Prelude.h"

namespace content {

enum class CarKind {
    Compact,
    Saloon,
    Sports,
    Pickup,
    Van,
    Taxi,
    CargoTruck,
    Police,
    SwatVan,
    ArmyTruck,
    /// The player's own.
    Coupe,
    /// The one with nitro. It cannot be driven by the traffic.
    Racer,
};

inline constexpr int kCarKindCount = static_cast<int>(CarKind::Racer) + 1;

/// The lines of a body, in metres from the middle of the ground under it.
struct CarShape {
    /// What lies behind the cabin.
    enum class Back { Boot, Bed, Panels, Box, Canvas };
    enum class Face { Round, Square, Slim };

    Back back = Back::Boot;
    Face face = Face::Square;
    float halfWidth;
    float wheelRadius;

    // Heights.
    float sill;
    float floor;
    float belt;  ///< The foot of the windows.
    float bonnet;
    float roof;

    // Along the car, from the front.
    float nose;
    float frontAxle;
    float seat;
    float roofFront;
    float roofBack;
    float deck;  ///< Where the cabin ends, at the belt.
    float rearAxle;
    float tail;

    /// The foot of the windscreen, and the hinges of the front doors.
    constexpr float Cowl() const { return seat + 0.85f; }
    constexpr float RearSeat() const { return seat - 1.05f; }
    constexpr bool HasRearSeats() const {
        return deck < RearSeat() - 0.3f && roofBack < RearSeat();
    }
    /// A truck's load stands on a frame behind the cab.
    constexpr bool IsTruck() const { return back == Back::Box || back == Back::Canvas; }
    constexpr float LoadTop() const { return roof + (back == Back::Box ? 0.75f : 0.35f); }
};

enum class Livery { Plain, PaleRoof, Striped, Racing, Parcels, Taxi, Police, Swat, Army };

struct CarModel {
    const char* name;
    CarShape shape;
    Livery livery = Livery::Plain;
    std::vector<Color> paints;
    /// Doors that swing, each with its seat: front left and right, then rear right and left.
    int doors = 2;
    Handling handling = Handling::Saloon;
    float massKg = 1400;
    float health = 300;
};

const CarModel& ModelOf(CarKind kind);

/// Where one of a car's doors hangs, and the seat that it leads to.
struct Doorway {
    float side;  ///< -1 on the left, 1 on the right.
    Vec3 hinge;
    float length;
    Vec3 seat;
};

Doorway DoorwayOf(const CarShape& shape, int door);
/// The hub of the right-hand wheel on an axle.
Vec3 HubOf(const CarShape& shape, float axle);
float TyreWidth(const CarShape& shape);
// The middles of the right-hand lamps.
Vec3 HeadlampOf(const CarShape& shape);
Vec3 TailLampOf(const CarShape& shape);
/// The middle of the foot of a light bar or a sign.
Vec3 RoofTopOf(const CarShape& shape);

}  // namespace content
