/*
 * Builds the police pound: a sliding gate under a gantry, a bay where cars are handed in, and the
 * parked patrol cars that are for sale. Three components share the work: a trigger round the gate,
 * another in the bay, and the station's manager, which is handed the gate's animator, the bay's
 * marker and the cars. The gate is driven by a single animator parameter, "Open". The station's
 * parts hang under one object at the gate, but the bay and the cars are placed in world
 * coordinates.
 */
#include "content/city/life/PoliceStation.h"

#include "content/art/Palette.h"
#include "content/art/PickupShapes.h"
#include "content/art/SoftDot.h"
#include "content/city/Places.h"
#include "content/city/life/Fixtures.h"
#include "content/templates/Pickups.h"
#include "content/vehicles/Fleet.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "population/police/PoliceFlashingLight.h"
#include "population/police/PoliceGateTrigger.h"
#include "population/police/PoliceStationManager.h"
#include "population/police/PoliceTargetCollider.h"

namespace content {
namespace {

using namespace Corvane;
using namespace palette;

constexpr int kCarPrice = 1200;

// Two leaves share the gateway, so each covers half of it.
constexpr float kLeafWidth = places::kPoliceGateWidth / 2;
constexpr float kLeafHeight = 2.5f;
/// The leaves slide along the inside of the wall.
constexpr float kTrackDepth = 0.75f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kGantryHeight = 4.6f;
// The gate's volume reaches so far out that it is open before a car gets there.
constexpr float kApproachMetres = 8;
constexpr float kThresholdMetres = 2.5f;
constexpr Vec2 kBaySize{5, 8};

// The leaf is modelled about its own middle and stands on the ground at height 0. LeavesAt moves
// it sideways from there.
void AddLeaf(Object& gate, std::string name) {
    constexpr int kBars = 12;
    constexpr int kStripes = 9;
    constexpr float kEdge = kLeafWidth / 2;
    MeshBuilder mesh;
    mesh.Paint(kNavy).Box({0, 0.45f, 0}, {kLeafWidth, 0.7f, 0.1f});
    mesh.Box({0, kLeafHeight - 0.06f, 0}, {kLeafWidth, 0.12f, 0.12f});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kNavy).Box({side * (kEdge - 0.07f), 1.3f, 0}, {0.14f, 2.36f, 0.14f});
        // The hub is as high as the wheel's radius of 0.13, so the wheel just touches the ground.
        const Vec3 hub{side * 1.6f, 0.13f, 0};
        mesh.Paint(kInk).Cylinder(hub - kForward * 0.09f, hub + kForward * 0.09f, 0.13f, 0.13f, 8);
    }
    // Starts at 1 and stops before kBars, because the posts already stand at both ends.
    for (int bar = 1; bar < kBars; ++bar) {
        const float x = kLeafWidth * bar / kBars - kEdge;
        mesh.Paint(kConcrete).Cylinder({x, 0.8f, 0}, {x, kLeafHeight - 0.1f, 0}, 0.035f, 0.035f, 5);
    }
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        constexpr float kWidth = kLeafWidth / kStripes;
        // With an odd number of stripes both ends come out in kCobalt. They are 0.16 deep, more
        // than the panel and the posts, so they stand out from both.
        mesh.Paint(stripe % 2 ? kChalk : kCobalt)
            .Box({(stripe + 0.5f) * kWidth - kEdge, 0.95f, 0}, {kWidth, 0.3f, 0.16f});
    }
    Object& leaf = gate.AddChild(std::move(name));
    ShowFixture(leaf, mesh);
    leaf.Add<BoxCollider>(Vec3{kLeafWidth, kLeafHeight, 0.2f}, kUp * (kLeafHeight / 2));
    // Kinematic, so the leaf goes where the animation puts it and a car that rams it can't push it
    // away.
    leaf.Add<Body>().SetKinematic(true);
}

/// `openness` is 0 for the shut gate and 1 for the open one.
ClipPtr LeavesAt(float openness) {
    // Shut, the middle of a leaf is half a leaf from the centre line, so the two meet there. Open,
    // it is one and a half leaves away, so the inner edge has moved to where the outer one was and
    // the whole gateway is free.
    const float x = kLeafWidth * (0.5f + openness);
    return MakeClip({.tracks = {Track::Position("Left", {{0, Vec3{-x, 0, 0}}}),
                                Track::Position("Right", {{0, Vec3{x, 0, 0}}})}});
}

Animator& AddGate(Object& station) {
    Object& gate = station.AddChild("Gate", kForward * kTrackDepth);
    // The names have to match those of the tracks in LeavesAt, which find the leaves by them.
    AddLeaf(gate, "Left");
    AddLeaf(gate, "Right");
    // Each state holds a single pose with one key. The slide itself is the blend between the two
    // poses, so kSlideSeconds sets how long the gate takes.
    const AnimatorState shut{
        "Shut", LeavesAt(0), {{"Open", {Condition::On("Open")}, kSlideSeconds}}};
    const AnimatorState open{
        "Open", LeavesAt(1), {{"Shut", {Condition::Off("Open")}, kSlideSeconds}}};
    return gate.Add<Animator>(
        MakeController({.parameters = {"Open"}, .layers = {{.states = {shut, open}}}}));
}

void AddBeacon(Object& gantry, Vec3 place, bool blueFirst) {
    Object& beacon = gantry.AddChild("Beacon", place);
    auto& glow = beacon.Add<SpriteRenderer>(Sprite{SoftDot()});
    glow.size = Vec2{1.5f};
    glow.billboard = true;
    auto& flashing = beacon.Add<PoliceFlashingLight>();
    flashing.blue = Color::Hex(0x3C78FF);
    flashing.red = Color::Hex(0xFF3C32);
    // The two pillars pass different values, so their beacons start with the colours exchanged.
    if (!blueFirst) std::swap(flashing.blue, flashing.red);
}

/// Two pillars with beacons, which carry the sign over the gateway.
void AddGantry(Object& station) {
    // Four to one, the shape of the pictures from PaintNotice.
    constexpr Vec2 kSignSize{6, 1.5f};
    constexpr Vec3 kPillarSize{0.8f, kGantryHeight + 0.5f, 0.9f};
    Object& gantry = station.AddChild("Gantry");
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * (kLeafWidth + 0.35f), 0, 0};
        // The pillar's upper end, at 4.6 + 0.5 = 5.1. The cap, the lamp and the beacon are placed
        // from it; the glow sits at 0.35, inside a lamp 0.5 high.
        const Vec3 top = foot + kUp * kPillarSize.y;
        mesh.Paint(kChalk).BevelledBox(Lerp(foot, top, 0.5f), kPillarSize, 0.05f);
        mesh.Paint(kNavy).BevelledBox(foot + kUp * 0.5f, {0.88f, 1, 0.98f}, 0.04f);
        mesh.BevelledBox(top, {1, 0.2f, 1.1f}, 0.05f);
        mesh.Paint(kSky).Cylinder(top, top + kUp * 0.5f, 0.18f, 0.14f, 8);
        gantry.Add<BoxCollider>(kPillarSize, Lerp(foot, top, 0.5f));
        AddBeacon(gantry, top + kUp * 0.35f, side < 0);
    }
    mesh.Paint(kSteel).Box(kUp * kGantryHeight, {2 * kLeafWidth, 0.3f, 0.2f});
    // The board is 1.7 high round a middle at 4.6, so its lower edge leaves 3.75 of headroom for
    // whatever drives through.
    mesh.Paint(kNavy).BevelledBox(kUp * kGantryHeight, {kSignSize + 0.2f, 0.36f}, 0.04f);
    ShowFixture(gantry, mesh);
    AddSign(gantry, {0, kGantryHeight, -0.2f}, kSignSize,
            PaintNotice("POLICE POUND", "Reward for stray patrol cars", kNavy, kCabYellow));
    // The side that a driver sees on the way out.
    AddSign(gantry.AddChild("Inside", {0, kGantryHeight, 0.2f}, Euler(0, 180, 0)), Vec3{0},
            kSignSize, PaintNotice("POLICE POUND", "Drive safely", kNavy, kCabYellow));
}

// The box runs from 8 before the gate to 2.5 behind it, which makes it 10.5 deep with its middle
// at -2.75. It is also 1 wider than the gateway on either side. Being a trigger, it holds nobody
// up.
void AddGateVolume(Object& station) {
    Object& volume = station.AddChild("Gate volume");
    volume.SetLayer(layers::kZones);
    volume
        .Add<BoxCollider>(Vec3{places::kPoliceGateWidth + 2, 3, kApproachMetres + kThresholdMetres},
                          Vec3{0, 1.5f, (kThresholdMetres - kApproachMetres) / 2})
        .SetTrigger(true);
    volume.Add<PoliceGateTrigger>();
}

/// A bay, the chevrons that lead to it from the gate, and the yard's parking places.
void PaintBay(Object& spot) {
    constexpr float kLine = 0.22f;
    constexpr float kCoat = 0.03f;
    MeshBuilder mesh;
    // Only the far end and the two sides get a line; the side that faces the gate stays open for
    // the car to drive in.
    mesh.Paint(kCabYellow).Box({0, 0, kBaySize.y / 2}, {kBaySize.x + kLine, kCoat, kLine});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kCabYellow).Box({side * kBaySize.x / 2, 0, 0}, {kLine, kCoat, kBaySize.y});
        for (const float z : {-7.0f, -11.0f, -15.0f}) {
            // The two arms of a chevron start at the same point and run back from it at 45 degrees
            // to either side, so the tip points along +z, into the bay.
            mesh.Push({0, 0, z}, Euler(0, -side * 45, 0)).Paint(kChalk);
            mesh.Box({0, 0, -0.75f}, {0.3f, kCoat, 1.8f}).Pop();
        }
    }
    for (const float x : {-15.5f, 14.5f}) {
        for (float z = -15; z <= 0; z += 3) mesh.Paint(kChalk).Box({x, 0, z}, {5, kCoat, 0.14f});
    }
    ShowMarkings(spot.AddChild("Paint"), mesh);
}

/// A row behind the bay, beyond where a braked car can slide to.
void AddCones(Object& spot) {
    MeshBuilder mesh;
    // Seven cones, from -4.5 to 4.5. The step of 1.5 is exact in a float as well, so the last cone
    // is always there.
    for (float x = -4.5f; x <= 4.5f; x += 1.5f) {
        mesh.Push({x, 0, 11}).Paint(kOrange).Box(kUp * 0.03f, {0.5f, 0.06f, 0.5f});
        mesh.Cylinder(Vec3{0}, kUp * 0.8f, 0.2f, 0.04f, 8);
        mesh.Paint(kChalk).Cylinder(kUp * 0.35f, kUp * 0.52f, 0.14f, 0.105f, 8).Pop();
    }
    ShowFixture(spot.AddChild("Cones"), mesh);
}

/// Returns the marker.
Object& AddSaleSpot(Object& station) {
    Object& spot = station.AddChild("Sale spot");
    // The place is given in world coordinates, so the pose is set as a world pose although the
    // spot is a child of the station.
    spot.SetWorldPose(places::kPoliceSaleSpot.ToPose());
    PaintBay(spot);
    AddCones(spot);

    // The far half of the bay only, so that the car comes to a stand within the lines.
    Object& volume = spot.AddChild("Volume");
    volume.SetLayer(layers::kZones);
    volume.Add<BoxCollider>(Vec3{kBaySize.x, 3, 3}, Vec3{0, 1.5f, 0.5f}).SetTrigger(true);
    volume.Add<PoliceTargetCollider>();

    Object& marker = spot.AddChild("Marker");
    pickups::AddDisplay(marker, SharedPickupShapes().banknotes, Color::Hex(0x5CB4FF), 2);
    // Hidden at first. The caller hands it to the manager as its sellTarget.
    marker.SetActive(false);
    return marker;
}

}  // namespace

void PlacePoliceStation(Scene& scene) {
    Object& station =
        scene.Add("Police station", places::kPoliceGate.position, places::kPoliceGate.Rotation());
    auto& manager = station.Add<PoliceStationManager>();
    manager.gate = AddGate(station);
    manager.sellTarget = AddSaleSpot(station);
    AddGantry(station);
    AddGateVolume(station);

    for (const Place& place : places::kPoliceSaleCars) {
        // Added to the scene and not to the station, so a car that drives off isn't tied to the
        // gate's object.
        Object& car = scene.Add(fleet::Car(CarKind::Police, fleet::Use::Parked));
        car.SetWorldPose(place.ToPose());
        auto& forSale = car.Add<PoliceCarForSale>();
        forSale.moneyValue = kCarPrice;
        // The manager's list is filled here, one entry for each place, after the car has its
        // price.
        manager.policeCars.emplace_back(forSale);
    }
}

}  // namespace content
