#include "content/city/life/TheftGarages.h"

#include "content/art/Palette.h"
#include "content/city/Places.h"
#include "content/city/life/Fixtures.h"
#include "content/city/life/RollerDoor.h"
#include "content/screens/theme/Pieces.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "missions/garage/GarageDoor.h"
#include "missions/garage/GarageManager.h"
#include "missions/garage/TheftTimer.h"
#include "missions/garage/TriggerSellCar.h"
#include "missions/garage/TriggerTheftCar.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using namespace Corvane;
using namespace palette;

// Everything below is in the frame of the garage's threshold: +z leads inside, and the shell's
// front wall fills z from 0 to 0.5.
constexpr float kWallDepth = 0.5f;
constexpr float kCurtainZ = 0.28f;
constexpr float kShellDepth = 14;
constexpr Color kShutterPaint = Color::Hex(0xB7C1CB);

// The gate reaches so far out that the door is up before a car at speed gets there, and on
// inside past the sale bay, so that a car that is sold has never left it.
constexpr float kGateReach = 14;
constexpr float kGateInside = 12.5f;
// The far part of the floor: a car's tail has passed the door when its nose gets there.
constexpr float kSaleFrom = 8;
constexpr float kSaleTo = 13;

/// The sign, in canvas units, and metres to a unit.
constexpr Vec2 kSignSize{300, 120};
constexpr float kSignScale = 0.015f;
constexpr float kSignHeight = 2.5f;

// The lock-up, in the frame of its own threshold.
constexpr Vec2 kLockUpDoor{2.9f, 2.5f};
constexpr Vec3 kLockUpSize{3.8f, 3.3f, 6.5f};
constexpr float kLockUpWall = 0.25f;
/// High enough for a car or a walker to pass under.
constexpr float kLockUpClearance = 2;
constexpr float kLockUpApproach = 4;
constexpr float kLockUpSoundReach = 30;
constexpr float kShellDrawRange = 320;

void ShowShell(Object& object, MeshBuilder& mesh) {
    object.Add<MeshRenderer>(mesh.Finish(), MakeMaterial({})).drawRange.to = kShellDrawRange;
}

Object& AddVolume(Object& site, std::string name, Vec3 size, Vec3 centre) {
    Object& volume = site.AddChild(std::move(name));
    volume.SetLayer(layers::kZones);
    volume.Add<BoxCollider>(size, centre).SetTrigger(true);
    return volume;
}

/// Chevrons that lead in from the doorway, and the box to stop in.
void PaintFloor(Object& site) {
    constexpr float kLine = 0.2f;
    constexpr float kCoat = 0.02f;
    constexpr Vec2 kBay{4.4f, kSaleTo - kSaleFrom + 0.5f};
    MeshBuilder mesh;
    const float bayMiddle = (kSaleFrom + kSaleTo) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kCabYellow).Box({side * kBay.x / 2, 0, bayMiddle}, {kLine, kCoat, kBay.y});
        for (const float z : {2.0f, 4.0f, 6.0f}) {
            mesh.Push({0, 0, z}, Euler(0, side * 45, 0)).Paint(kChalk);
            mesh.Box({0, 0, 0.7f}, {0.3f, kCoat, 1.7f}).Pop();
        }
    }
    mesh.Paint(kCabYellow).Box({0, 0, bayMiddle + kBay.y / 2}, {kBay.x + kLine, kCoat, kLine});
    ShowMarkings(site.AddChild("Floor paint", kUp * 0.01f), mesh);
}

/// "OPEN AGAIN IN" over the time left, beside a lock, on the outside of the shut door.
Object& AddCountdown(Object& site, TheftTimer& garage) {
    Object& canvas = site.AddChild("Countdown", {0, kSignHeight, kCurtainZ - 0.06f});
    canvas.SetLocalScale(Vec3{kSignScale});
    canvas.Add<Canvas>(kSignSize);
    UiRect& sign = UiRect::Of(canvas);
    PaintBox(sign, theme::kEdge, 30);
    PaintBox(sign.AddChild("Face").Stretch(4), theme::kPanel, 27);
    AddBadge(sign, Icon::Lock, {anchor::kLeft, {14, 0}, {84, 84}}, theme::kRaised, theme::kAccent);
    AddLabel(sign, "OPEN AGAIN IN", {anchor::kTopLeft, {112, -18}, {176, 24}}, 19,
             theme::kQuietText);
    UiRect& time = AddArea(sign, "Time", {anchor::kLeft, {112, -12}, {176, 64}});
    garage.textTimer = time.Add<Text>("3:00", 58, theme::kAccent);
    garage.textTimer->SetBold().SetWrap(false).SetAlignment({0, 0.5f});
    return canvas;
}

void PlaceTheftGarage(Scene& scene, const places::TheftGarage& place, GameManager& hub) {
    Object& site = scene.Add("Theft garage", place.door.position, place.door.Rotation());
    auto& garage = site.Add<TheftTimer>();
    garage.door = AddRollerDoor(site, {0, 0, kCurtainZ},
                                {.size = places::kGarageDoorSize, .paint = kShutterPaint});

    Object& box = site.AddChild("Box gate");
    box.Add<BoxCollider>(Vec3{places::kGarageDoorSize, 0.3f},
                         Vec3{0, places::kGarageDoorSize.y / 2, kCurtainZ});
    garage.boxGate = box;

    const float gateLength = kGateReach + kGateInside;
    Object& gate = AddVolume(site, "Gate", {places::kGarageDoorSize.x, 3, gateLength},
                             {0, 1.5f, (kGateInside - kGateReach) / 2});
    gate.Add<TriggerTheftCar>().tt = garage;
    garage.triggerGate = gate;

    Object& sale = AddVolume(site, "Sale", {places::kGarageDoorSize.x - 1, 3, kSaleTo - kSaleFrom},
                             {0, 1.5f, (kSaleFrom + kSaleTo) / 2});
    sale.Add<TriggerSellCar>().tt = garage;

    garage.canvas = AddCountdown(site, garage);
    Hide(garage.canvas);
    Object& exit = site.AddChild("Exit");
    exit.SetWorldPose(place.exit.ToPose());
    garage.playerPos = exit;
    PaintFloor(site);
    hub.garages.emplace_back(site);
}

/// A brick box with a roller door, which opens for the hero and for whatever he drives.
void PlaceLockUp(Scene& scene, const Place& place) {
    Object& lockUp = scene.Add("Lock-up", place.position, place.Rotation());
    const float w = kLockUpSize.x / 2;
    const float jamb = kLockUpDoor.x / 2;
    const float lintel = kLockUpDoor.y;
    const float top = kLockUpSize.y;
    const float depth = kLockUpSize.z;
    const float wall = kLockUpWall;
    // Low and high corners of each solid piece.
    const std::pair<Vec3, Vec3> pieces[]{
        {{-w, 0, 0}, {-w + wall, top, depth}},    {{w - wall, 0, 0}, {w, top, depth}},
        {{-w, 0, depth - wall}, {w, top, depth}}, {{-w, 0, 0}, {-jamb, top, 2 * wall}},
        {{jamb, 0, 0}, {w, top, 2 * wall}},       {{-jamb, lintel, 0}, {jamb, top, 2 * wall}},
        {{-w, top - 0.2f, 0}, {w, top, depth}},
    };
    MeshBuilder mesh;
    for (const auto& [low, high] : pieces) {
        mesh.Paint(kBrick.Shaded(0.95f)).Box((low + high) / 2.0f, high - low);
        lockUp.Add<BoxCollider>(high - low, (low + high) / 2.0f);
    }
    mesh.Paint(kSlate).Box({0, top + 0.05f, depth / 2}, {kLockUpSize.x + 0.3f, 0.1f, depth + 0.3f});
    mesh.Paint(kCabYellow).Box({0, lintel + 0.12f, -0.02f}, {kLockUpDoor.x + 0.3f, 0.24f, 0.04f});
    ShowShell(lockUp.AddChild("Shell"), mesh);

    Animator& door = AddRollerDoor(lockUp, {0, 0, wall},
                                   {.size = kLockUpDoor,
                                    .paint = kCobalt,
                                    .rollSeconds = 1.5f,
                                    .clearance = kLockUpClearance});

    Object& trigger =
        AddVolume(lockUp, "Door volume", {kLockUpDoor.x, 2.6f, depth + kLockUpApproach},
                  {0, 1.3f, (depth - kLockUpApproach) / 2});
    AddPlacedSource(trigger, kLockUpSoundReach, Clip(Sound::RollerDoor));
    trigger.Add<GarageDoor>().door = door;
}

}  // namespace

void PlaceTheftGarages(Scene& scene, GameManager& hub, std::vector<Ref<Object>> garageCars) {
    scene.Add("Garage cars").Add<GarageManager>().garageCars = std::move(garageCars);
    for (const places::TheftGarage& place : places::kTheftGarages) {
        PlaceTheftGarage(scene, place, hub);
        PlaceLockUp(scene, place.lockUp);
    }
}

}  // namespace content
