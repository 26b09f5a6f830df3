/*
 * Holds the measurements of the car bodies and the table of models that dress them with liveries,
 * paints and handling, and works out where doors, wheels and lamps sit on a body. A caller picks a
 * model with ModelOf and hands its shape to the other functions, so parts that are built
 * separately still agree on where they meet. Those functions keep no state and work from the shape
 * alone. Only DoorwayOf tells left from right; hubs and lamps are given for the right side, to be
 * mirrored.
 */
#include "content/vehicles/models/CarModels.h"

#include <array>

#include "content/art/Palette.h"

namespace content {
namespace {

using namespace palette;
using enum CarShape::Back;
using enum CarShape::Face;

// clang-format off
constexpr CarShape kHatchback{.face = Round, .halfWidth = 0.89f, .wheelRadius = 0.34f,
    .sill = 0.23f, .floor = 0.29f, .belt = 0.96f, .bonnet = 0.86f, .roof = 1.56f,
    .nose = 1.76f, .frontAxle = 1.12f, .seat = -0.2f, .roofFront = 0.24f, .roofBack = -1.2f,
    .deck = -1.54f, .rearAxle = -1.08f, .tail = -1.7f};
// Shared by the saloon, the taxi and the police car, so a change here alters all three. It has
// rear seats because the deck at -1.66 lies behind RearSeat() - 0.3 = -1.25, and the back of the
// roof at -1.2 lies behind RearSeat() = -0.95.
constexpr CarShape kSaloon{.halfWidth = 0.95f, .wheelRadius = 0.36f,
    .sill = 0.24f, .floor = 0.28f, .belt = 0.96f, .bonnet = 0.86f, .roof = 1.54f,
    .nose = 2.25f, .frontAxle = 1.46f, .seat = 0.1f, .roofFront = 0.44f, .roofBack = -1.2f,
    .deck = -1.66f, .rearAxle = -1.44f, .tail = -2.32f};
constexpr CarShape kFastback{.face = Slim, .halfWidth = 1, .wheelRadius = 0.36f,
    .sill = 0.18f, .floor = 0.19f, .belt = 0.9f, .bonnet = 0.64f, .roof = 1.41f,
    .nose = 2.3f, .frontAxle = 1.28f, .seat = -0.3f, .roofFront = -0.06f, .roofBack = -0.78f,
    .deck = -1.62f, .rearAxle = -1.32f, .tail = -2.12f};
constexpr CarShape kCoupe{.face = Round, .halfWidth = 0.98f, .wheelRadius = 0.37f,
    .sill = 0.22f, .floor = 0.23f, .belt = 0.93f, .bonnet = 0.86f, .roof = 1.46f,
    .nose = 2.25f, .frontAxle = 1.4f, .seat = -0.25f, .roofFront = 0.1f, .roofBack = -0.85f,
    .deck = -1.5f, .rearAxle = -1.32f, .tail = -2.2f};
constexpr CarShape kPickup{.back = Bed, .face = Round, .halfWidth = 1, .wheelRadius = 0.43f,
    .sill = 0.38f, .floor = 0.46f, .belt = 1.16f, .bonnet = 1.1f, .roof = 1.76f,
    .nose = 2.45f, .frontAxle = 1.66f, .seat = 0.25f, .roofFront = 0.74f, .roofBack = -0.34f,
    .deck = -0.46f, .rearAxle = -1.45f, .tail = -2.45f};
// The front wheel arch must stay ahead of the cowl, because the doors behind it are made without a
// cut for the wheel. Here the arch starts at 1.88 - (0.38 + 0.07) = 1.43 and the cowl is at 0.55 +
// 0.85 = 1.4, so only 0.03 is left.
constexpr CarShape kVan{.back = Panels, .halfWidth = 1.02f, .wheelRadius = 0.38f,
    .sill = 0.28f, .floor = 0.52f, .belt = 1.22f, .bonnet = 1, .roof = 2.02f,
    .nose = 2.55f, .frontAxle = 1.88f, .seat = 0.55f, .roofFront = 0.9f, .roofBack = 0.15f,
    .deck = 0.15f, .rearAxle = -1.35f, .tail = -2.35f};
constexpr CarShape kArmouredVan{.back = Panels, .halfWidth = 1.1f, .wheelRadius = 0.46f,
    .sill = 0.4f, .floor = 0.62f, .belt = 1.38f, .bonnet = 1.26f, .roof = 2.1f,
    .nose = 2.75f, .frontAxle = 2, .seat = 0.6f, .roofFront = 1.15f, .roofBack = -0.85f,
    .deck = -0.85f, .rearAxle = -1.6f, .tail = -2.65f};
constexpr CarShape kBoxTruck{.back = Box, .halfWidth = 1.12f, .wheelRadius = 0.5f,
    .sill = 0.5f, .floor = 0.8f, .belt = 1.5f, .bonnet = 1.36f, .roof = 2.22f,
    .nose = 3.25f, .frontAxle = 2.54f, .seat = 1.1f, .roofFront = 1.68f, .roofBack = 0.62f,
    .deck = 0.58f, .rearAxle = -1.85f, .tail = -3.15f};
constexpr CarShape kTroopTruck{.back = Canvas, .face = Round, .halfWidth = 1.12f,
    .wheelRadius = 0.54f, .sill = 0.58f, .floor = 0.8f, .belt = 1.52f, .bonnet = 1.46f,
    .roof = 2.14f, .nose = 3.25f, .frontAxle = 2.48f, .seat = 1, .roofFront = 1.7f,
    .roofBack = -0.4f, .deck = -0.44f, .rearAxle = -1.95f, .tail = -3.15f};
// clang-format on

}  // namespace

// The kind is used directly as an index, so the rows must stand in the order of CarKind. The table
// is built on the first call and lives until the program ends, which lets a Coachwork keep a
// reference to its row. A model with more than two doors needs a shape with rear seats, or the
// shell leaves no opening for the others.
const CarModel& ModelOf(CarKind kind) {
    // clang-format off
    static const std::array<CarModel, kCarKindCount> kModels{{
        {"Compact", kHatchback, Livery::PaleRoof, {kCoral, kTeal, kRose, kGrass},
         2, Handling::Compact, 1000, 240},
        {"Saloon", kSaloon, Livery::Plain, {kCobalt, kChalk, kBrick, kPine, kPlum},
         2, Handling::Saloon, 1400, 300},
        {"Sports car", kFastback, Livery::Plain, {kSignalRed, kCabYellow, kSea},
         2, Handling::Sports, 1250, 260},
        {"Pickup", kPickup, Livery::PaleRoof, {kTerracotta, kGlass, kLeaf},
         2, Handling::Pickup, 1800, 380},
        {"Van", kVan, Livery::Parcels, {kCream, kMint, kSky},
         2, Handling::Van, 2000, 400},
        {"Taxi", kSaloon, Livery::Taxi, {kCabYellow},
         3, Handling::Saloon, 1400, 300},
        {"Cargo truck", kBoxTruck, Livery::Plain, {kSignalRed, kCobalt},
         2, Handling::Truck, 4000, 600},
        {"Police car", kSaloon, Livery::Police, {kNavy},
         4, Handling::Police, 1500, 400},
        {"SWAT van", kArmouredVan, Livery::Swat, {kSlate},
         4, Handling::Van, 2600, 700},
        {"Army truck", kTroopTruck, Livery::Army, {kOlive},
         4, Handling::Truck, 4000, 900},
        {"Own car", kCoupe, Livery::Striped, {kOrange},
         2, Handling::Police, 1400, 450},
        {"Racer", kFastback, Livery::Racing, {Color::Hex(0x9BDC3A)},
         2, Handling::Sports, 1250, 320},
    }};
    // clang-format on
    return kModels[static_cast<int>(kind)];
}

Doorway DoorwayOf(const CarShape& shape, int door) {
    constexpr float kSeatInset = 0.45f;
    // Doors count round the car: 0 front left, 1 front right, 2 rear right, 3 rear left. On the
    // saloon the front doors run from 0.95 back to -0.1 and the rear ones from -0.2 to -0.98,
    // leaving 0.1 for the post between them.
    const float side = door == 1 || door == 2 ? 1 : -1;
    const bool front = door < 2;
    return {side,
            {side * shape.halfWidth, 0, front ? shape.Cowl() : shape.seat - 0.3f},
            front ? 1.05f : 0.78f,
            {side * (shape.halfWidth - kSeatInset), shape.floor,
             front ? shape.seat : shape.RearSeat()}};
}

float TyreWidth(const CarShape& shape) {
    return shape.wheelRadius * 0.72f;
}

// The tyre's outer face stands 0.03 proud of the flank, and the hub is one radius up so that the
// tyre touches the ground. The saloon's hub is at x = 0.95 + 0.03 - 0.13 = 0.85.
Vec3 HubOf(const CarShape& shape, float axle) {
    return {shape.halfWidth + 0.03f - TyreWidth(shape) / 2, shape.wheelRadius, axle};
}

Vec3 HeadlampOf(const CarShape& shape) {
    return {shape.halfWidth - 0.36f, shape.bonnet - (shape.face == Slim ? 0.13f : 0.21f),
            shape.nose};
}

Vec3 TailLampOf(const CarShape& shape) {
    // A boot needs the larger inset because only that kind of body turns its corners in at the
    // tail.
    const float inset = shape.back == Boot ? 0.34f : 0.2f;
    return {shape.halfWidth - inset, shape.IsTruck() ? 0.86f : shape.belt - 0.23f, shape.tail};
}

Vec3 RoofTopOf(const CarShape& shape) {
    return {0, shape.roof, shape.roofFront - 0.62f};
}

}  // namespace content
