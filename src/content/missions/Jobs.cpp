#include "content/missions/Jobs.h"

#include <array>
#include <cmath>

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/Places.h"
#include "content/sound/Sounds.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/jobs/Box.h"
#include "missions/jobs/MissionCargo.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/MissionTaxi.h"
#include "missions/jobs/StopPlace.h"
#include "missions/route/CarLine.h"
#include "missions/route/CarNavMesh.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"

namespace content::missions {
namespace {

using namespace Corvane;
using namespace palette;

// A job zone is the stretch of lane where the car's middle may be asked to stop: across and along.
constexpr Vec3 kJobZoneSize{1, 2, 4};

// The stop zone: a bay on the road, wide and long enough for the cargo truck to stop in easily.
constexpr Vec2 kBaySize{4.4f, 12};
/// The boxes reach past the paint on both sides, where the door handles stand out.
constexpr Vec3 kBayBoxSize{3, 3, 12};
constexpr float kBayRimWidth = 0.28f;
constexpr float kCurtainHeight = 1.3f;
constexpr float kSignHeight = 5.5f;
constexpr float kSignDegreesPerSecond = 120;
constexpr float kSignRise = 0.8f;
constexpr float kSignRiseSpeed = 0.8f;
constexpr Color kBayYellow = kCabYellow;
/// Beside the bay, on the pavement, to its right.
constexpr Vec3 kPassengerPoint{3.6f, 0, 0};
/// Further out, so that a truck that stops in the bay leaves the load alone. It is set down on
/// whatever lies below.
constexpr Vec3 kLoadPoint{4.3f, 1, 0};

// The route: a glowing band just above the road.
constexpr float kRibbonWidth = 1.7f;
constexpr float kRibbonLift = 0.07f;
constexpr Color kRibbonEdge = Color::Hex(0x2FA8FF);
constexpr Color kRibbonCore = Color::Hex(0xC8F0FF);

constexpr float kLoadKg = 60;

// The bays lie by the kerb, where the ribbon can lead: loads wait by the harbour and in midtown,
// and go all over the island.
constexpr std::array kCargoPickUps{places::kCargoZones[3], places::kCargoZones[6]};
constexpr std::array kCargoDropOffs{places::kCargoZones[3], places::kCargoZones[4],
                                    places::kCargoZones[5], places::kCargoZones[6]};

/// A container of zones, each a switched-off box that only gives its bounds.
Ref<Object> AddZones(Object& parent, std::string name, std::span<const Place> places) {
    Object& container = parent.AddChild(std::move(name));
    for (const Place& place : places) {
        Object& zone = container.AddChild("Zone", place.position, place.Rotation());
        auto& box = zone.Add<BoxCollider>(kJobZoneSize, kUp * (kJobZoneSize.y / 2));
        box.SetTrigger(true);
        box.SetEnabled(false);
    }
    return container;
}

/// The painted bay: a rim, and chevrons down its middle that point the way to face.
MeshPtr BayFloorMesh() {
    MeshBuilder floor;
    const Vec2 half = kBaySize / 2.0f;
    floor.Paint(kBayYellow);
    for (const float side : {-1.0f, 1.0f}) {
        floor.Box({side * (half.x - kBayRimWidth / 2), 0.02f, 0},
                  {kBayRimWidth, 0.02f, kBaySize.y});
        floor.Box({0, 0.02f, side * (half.y - kBayRimWidth / 2)},
                  {kBaySize.x, 0.02f, kBayRimWidth});
    }
    constexpr float kChevronY = 0.025f;
    constexpr Vec3 kThick{0, 0, -0.4f};
    for (const float z : {-3.0f, 0.0f, 3.0f}) {
        const Vec3 a{-1.1f, kChevronY, z - 0.6f};
        const Vec3 b{0, kChevronY, z + 0.6f};
        const Vec3 c{1.1f, kChevronY, z - 0.6f};
        floor.Quad(a + kThick, a, b, b + kThick).Quad(b + kThick, b, c, c + kThick);
        floor.Quad(b + kThick, b, a, a + kThick).Quad(c + kThick, c, b, b + kThick);
    }
    return floor.Finish();
}

MeshPtr BayFillMesh() {
    MeshBuilder fill;
    const Vec2 half = kBaySize / 2.0f;
    fill.Paint(kBayYellow.WithAlpha(0.22f));
    fill.Quad({-half.x, 0.015f, -half.y}, {-half.x, 0.015f, half.y}, {half.x, 0.015f, half.y},
              {half.x, 0.015f, -half.y});
    return fill.Finish();
}

/// A low curtain of light round the bay, fading as it rises.
MeshPtr BayCurtainMesh() {
    MeshBuilder curtain;
    curtain.Paint(kBayYellow);
    const Vec2 half = kBaySize / 2.0f;
    const std::array corners{Vec3{-half.x, 0, -half.y}, Vec3{-half.x, 0, half.y},
                             Vec3{half.x, 0, half.y}, Vec3{half.x, 0, -half.y}};
    const Vec3 up = kUp * kCurtainHeight;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        curtain.Quad(a, a + up, b + up, b);
    }
    for (Vertex& vertex : curtain.Draft().vertices) {
        const float rise = std::clamp(vertex.position.y / kCurtainHeight, 0.0f, 1.0f);
        vertex.color.a = static_cast<std::uint8_t>(std::round(200 * (1 - rise)));
    }
    return curtain.Finish();
}

/// A fat arrow that points down at the bay, turning.
MeshPtr BaySignMesh() {
    MeshBuilder sign;
    sign.Paint(kBayYellow).Cylinder({0, 1.2f, 0}, {0, 0.55f, 0}, 0.2f, 0.2f, 12);
    sign.Cylinder({0, 0.55f, 0}, {0, 0, 0}, 0.5f, 0, 16);
    sign.Paint(kChalk).Cylinder({0, 1.2f, 0}, {0, 1.27f, 0}, 0.22f, 0.22f, 12);
    return sign.Finish();
}

void AddBayLook(Object& bay) {
    auto& floor = bay.AddChild("Floor").Add<MeshRenderer>(
        BayFloorMesh(), MakeMaterial({.lit = false, .decal = true}));
    floor.castsShadows = false;
    auto& fill = bay.AddChild("Fill").Add<MeshRenderer>(
        BayFillMesh(),
        MakeMaterial({.blend = Material::Blend::Alpha, .lit = false, .decal = true}));
    fill.castsShadows = false;
    auto& curtain = bay.AddChild("Curtain").Add<MeshRenderer>(
        BayCurtainMesh(),
        MakeMaterial({.blend = Material::Blend::Additive, .lit = false, .twoSided = true}));
    curtain.castsShadows = false;
    // The sign turns, and rides up and down between these two points.
    Object& low = bay.AddChild("Sign low", kUp * kSignHeight);
    Object& high = bay.AddChild("Sign high", kUp * (kSignHeight + kSignRise));
    Object& sign = bay.AddChild("Sign", kUp * kSignHeight);
    sign.Add<MeshRenderer>(BaySignMesh(), MakeMaterial({.lit = false}));
    auto& marker = bay.Add<Corvane::ArrowRotate>();
    marker.arrow = sign;
    marker.start = low;
    marker.end = high;
    marker.speedRot = kSignDegreesPerSecond;
    marker.speedPos = kSignRiseSpeed;
}

/// Two boxes: the bay's left half waits for the driver's door handle, and the whole bay for the
/// car's body, so the car must stand in it facing the way of the traffic, with its passenger's
/// door to the kerb. Every car has the driver's handle.
Object& AddStopZone(Object& parent) {
    Object& bay = parent.AddChild("Stop zone");
    Object& handleBox = bay.AddChild("Driver's side", {-kBayBoxSize.x / 2, 0, 0});
    handleBox.SetLayer(layers::kZones);
    handleBox.Add<BoxCollider>(kBayBoxSize, kUp * (kBayBoxSize.y / 2)).SetTrigger(true);
    handleBox.Add<TriggerPlace>().left = true;
    Object& bodyBox = bay.AddChild("Body");
    bodyBox.SetLayer(layers::kZones);
    bodyBox.Add<BoxCollider>(Vec3{kBaySize.x, kBayBoxSize.y, kBaySize.y}, kUp * (kBayBoxSize.y / 2))
        .SetTrigger(true);
    bodyBox.Add<TriggerPlace>();
    AddBayLook(bay);
    bay.Add<StopPlace>();
    bay.SetActive(false);
    return bay;
}

/// Across the band: clear at the rims, then a strong edge, then a pale core.
TexturePtr RibbonTexture() {
    static const TexturePtr texture = [] {
        constexpr IVec2 kSize{64, 4};
        Painter painter{kSize, kClear};
        painter.Box({3, 0}, {58, 4}, 0).Fill(kRibbonEdge.WithAlpha(0.85f));
        painter.Box({14, 0}, {36, 4}, 0)
            .Fill(Brush::Linear({14, 0}, kRibbonEdge.WithAlpha(0.85f), {32, 0}, kRibbonCore));
        painter.Box({32, 0}, {18, 4}, 0)
            .Fill(Brush::Linear({32, 0}, kRibbonCore, {50, 0}, kRibbonEdge.WithAlpha(0.85f)));
        return painter.Finish();
    }();
    return texture;
}

CarLine& AddRoute(Object& parent) {
    Object& start = parent.AddChild("Route start");
    auto& agent = start.Add<NavAgent>();
    agent.areas = kRoadMask;
    auto& follower = start.Add<CarNavMesh>();

    Object& band = parent.AddChild("Route", kUp * kRibbonLift);
    auto& renderer =
        band.Add<MeshRenderer>(MeshPtr{}, MakeMaterial({.texture = RibbonTexture(),
                                                        .blend = Material::Blend::Alpha,
                                                        .lit = false,
                                                        .twoSided = true,
                                                        .decal = true}));
    renderer.castsShadows = false;
    auto& line = band.Add<CarLine>();
    line.point = follower;
    line.width = kRibbonWidth;
    return line;
}

MeshPtr CrateMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder crate;
        const Color boards = kTimber.Shaded(1.25f);
        crate.Paint(boards).Box({0, 0.55f, 0}, Vec3{1.1f});
        crate.Paint(kTimber);
        for (const float side : {-1.0f, 1.0f}) {
            // The frame of the two faces across the truck, and a brace corner to corner.
            const float z = side * 0.56f;
            crate.Box({0, 0.06f, z}, {1.14f, 0.12f, 0.04f})
                .Box({0, 1.04f, z}, {1.14f, 0.12f, 0.04f});
            crate.Box({-0.51f, 0.55f, z}, {0.12f, 1.1f, 0.04f});
            crate.Box({0.51f, 0.55f, z}, {0.12f, 1.1f, 0.04f});
            crate.Push({0, 0.55f, z}, Euler(0, 0, 45)).Box(Vec3{0}, {1.3f, 0.12f, 0.04f}).Pop();
        }
        crate.Paint(kInk).Box({0, 0.78f, 0.58f}, {0.5f, 0.14f, 0.01f});
        return crate.Finish();
    }();
    return mesh;
}

MeshPtr ParcelsMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder load;
        load.Paint(kTimber).Box({0, 0.07f, 0}, {1.2f, 0.14f, 1.0f});
        const Color card = kSand.Shaded(0.92f);
        struct Parcel {
            Vec3 centre;
            Vec3 size;
        };
        constexpr Parcel kParcels[]{
            {{-0.3f, 0.39f, -0.25f}, {0.58f, 0.5f, 0.48f}},
            {{0.3f, 0.36f, -0.25f}, {0.56f, 0.44f, 0.48f}},
            {{-0.3f, 0.36f, 0.25f}, {0.56f, 0.44f, 0.46f}},
            {{0.3f, 0.39f, 0.25f}, {0.58f, 0.5f, 0.46f}},
            {{-0.15f, 0.86f, 0}, {0.62f, 0.44f, 0.6f}},
            {{0.34f, 0.8f, 0.1f}, {0.4f, 0.32f, 0.4f}},
        };
        for (const Parcel& parcel : kParcels) {
            load.Paint(card).Box(parcel.centre, parcel.size);
            load.Paint(kTerracotta.Shaded(0.8f))
                .Box(parcel.centre, {parcel.size.x + 0.01f, parcel.size.y + 0.01f, 0.08f});
        }
        return load.Finish();
    }();
    return mesh;
}

Recipe Load(std::string name, MeshPtr (*mesh)(), Vec3 size) {
    return {std::move(name), [mesh, size](Object& root) {
                root.SetLayerOfTree(layers::kLooseBodies);
                root.Add<Body>().SetMass(kLoadKg);
                root.Add<BoxCollider>(size, kUp * (size.y / 2));
                root.Add<MeshRenderer>(mesh(), MakeMaterial({}));
                root.Add<Box>().crash = Clip(Sound::Crash);
            }};
}

}  // namespace

Recipe Crate() {
    return Load("Crate", CrateMesh, Vec3{1.1f});
}

Recipe Parcels() {
    return Load("Parcels", ParcelsMesh, {1.2f, 1.1f, 1.0f});
}

MissionController& PlaceJobs(Scene& scene) {
    Object& root = scene.Add("Jobs");
    auto& controller = root.Add<MissionController>();
    controller.hornClip = Clip(Sound::Horn);
    controller.carLine = AddRoute(root);

    Object& bay = AddStopZone(root);
    controller.stopPlace = bay;
    const Ref<Object> passengerPoint = bay.AddChild("Passenger point", kPassengerPoint);
    const Ref<Object> loadPoint = bay.AddChild("Load point", kLoadPoint);

    Object& taxiObject = root.AddChild("Taxi job");
    taxiObject.SetActive(false);
    auto& taxi = taxiObject.Add<MissionTaxi>();
    taxi.containerCarGetPoints = AddZones(root, "Taxi zones", places::kTaxiZones);
    taxi.passengerGetPoint = passengerPoint;
    taxi.stopPlace = bay;
    controller.missionTaxi = taxiObject;

    Object& cargoObject = root.AddChild("Cargo job");
    cargoObject.SetActive(false);
    auto& cargo = cargoObject.Add<MissionCargo>();
    cargo.containerCarGetPoints = AddZones(root, "Cargo pick-ups", kCargoPickUps);
    cargo.containerCarSetPoints = AddZones(root, "Cargo drop-offs", kCargoDropOffs);
    cargo.passengerGetPoint = loadPoint;
    cargo.stopPlace = bay;
    cargo.cargoPrefabs = {Crate(), Parcels()};
    controller.missionCargo = cargoObject;
    return controller;
}

}  // namespace content::missions
