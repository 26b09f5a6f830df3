/*
 * Builds the place in the street where a mission begins. The recipe adds a MissionTimer to the
 * root, a trigger with the Mission below it, a sign that faces the viewer, and a marker of plate,
 * light beam and turning pin that can be seen from afar. The timer is given the trigger and the
 * countdown's text, and is told to look for its objects only when everything is in place. The
 * three marker meshes are built once and shared by all start points.
 */
#include "content/templates/StartPoint.h"

#include <array>
#include <cmath>

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/city/map/MapIcons.h"
#include "content/screens/theme/Pieces.h"
#include "game/world/motion/FaceViewer.h"
#include "game/world/motion/Rotate.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

using namespace palette;

/// Reaches the plate's rim at the height of a walker's hips.
constexpr float kTriggerRadius = 2;
constexpr float kBeamHeight = 32;
constexpr float kBeamRadius = 1.1f;
constexpr float kBeamRange = 650;
constexpr float kPinHeight = 5.6f;
constexpr float kPinRange = 320;
constexpr float kPinDegreesPerSecond = 90;
/// The sign, in canvas units, and metres to a unit.
constexpr Vec2 kSignSize{320, 120};
constexpr float kSignScale = 0.0125f;
constexpr float kSignHeight = 3.5f;
/// Beyond it the plate is too small to matter.
constexpr float kPlateRange = 180;
constexpr Color kBeamColor = Color::Hex(0xFF9A3C);

// The cone narrows from 0.4 to 0.02 down to y = 0, so the pin's origin is its tip and its placing
// says where the tip goes.
MeshPtr PinMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder pin;
        pin.Paint(kSignalRed).Ellipsoid({0, 0.95f, 0}, Vec3{0.52f}, 18, 10);
        pin.Paint(kSignalRed.Shaded(0.8f)).Cylinder({0, 0.78f, 0}, {0, 0, 0}, 0.4f, 0.02f, 18);
        pin.Paint(kChalk).Ellipsoid({0, 1.3f, 0}, Vec3{0.16f}, 12, 8);
        return pin.Finish();
    }();
    return mesh;
}

// Each disc begins at the height where the one below ends, so no two visible faces lie in one
// plane and flicker. Each is also narrower, which leaves the lower ones showing as rings.
MeshPtr PlateMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder plate;
        plate.Paint(kInk).Cylinder({0, 0, 0}, {0, 0.06f, 0}, 1.9f, 1.85f, 40);
        plate.Paint(kCabYellow).Cylinder({0, 0.06f, 0}, {0, 0.1f, 0}, 1.8f, 1.75f, 40);
        plate.Paint(kChalk).Cylinder({0, 0.1f, 0}, {0, 0.12f, 0}, 1.35f, 1.35f, 40);
        return plate.Finish();
    }();
    return mesh;
}

/// A column of light that fades as it rises: a bright core in a wider glow.
MeshPtr BeamMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder beam;
        // Opacity is blended in a straight line between rings, so the one at 30% of the height is
        // there to bend the fade into a curve.
        for (const float radius : {kBeamRadius, kBeamRadius * 0.35f}) {
            const std::array rings{MeshBuilder::Oval({0, 0.1f, 0}, Vec2{radius}, 24),
                                   MeshBuilder::Oval({0, kBeamHeight * 0.3f, 0}, Vec2{radius}, 24),
                                   MeshBuilder::Oval({0, kBeamHeight, 0}, Vec2{radius}, 24)};
            beam.Loft(rings, MeshBuilder::Shading::Smooth, MeshBuilder::Ends::Open);
        }
        // The opacity is written into the draft, so this has to come after the lofts and before
        // `Finish`.
        for (Vertex& vertex : beam.Draft().vertices) {
            const float rise = std::clamp(vertex.position.y / kBeamHeight, 0.0f, 1.0f);
            // Tells the tubes apart by their distance from the axis: the core lies at 0.385 and
            // the glow at 1.1, on either side of the limit of 0.55.
            const bool core =
                glm::length(Vec2{vertex.position.x, vertex.position.z}) < kBeamRadius * 0.5f;
            // Falls faster than a straight line. At 9.6 m the rise is 0.3 and 0.7 to the power 1.6
            // is about 0.57, so the core has an alpha of 58 out of 255 and the glow 35; at the top
            // both reach 0.
            const float strength = (core ? 0.4f : 0.24f) * std::pow(1 - rise, 1.6f);
            vertex.color.a = static_cast<std::uint8_t>(std::round(strength * 255));
        }
        return beam.Finish();
    }();
    return mesh;
}

void AddMarker(Object& root) {
    Object& marker = root.AddChild("Marker");
    auto& plate = marker.AddChild("Plate").Add<MeshRenderer>(PlateMesh(), MakeMaterial({}));
    plate.drawRange.to = kPlateRange;
    plate.castsShadows = false;

    // Additive, so that core and glow brighten each other; without fog, which would swallow it
    // long before 650 m; and two-sided, as the tubes are open and their inner walls show.
    auto& light = marker.AddChild("Beam").Add<MeshRenderer>(
        BeamMesh(), MakeMaterial({.color = kBeamColor,
                                  .blend = Material::Blend::Additive,
                                  .lit = false,
                                  .fogged = false,
                                  .twoSided = true}));
    light.drawRange.to = kBeamRange;

    // The pin turns, and rises and falls a little with a wobble, over its hover point.
    Object& hover =
        marker.AddChild("Pin hover", kUp * (kPinHeight - Corvane::ArrowWiggle::kLiftFoot));
    // The two offsets cancel out: the pin starts at 5.6 m, while its position relative to the
    // hover point is exactly the wiggle's `kLiftFoot`.
    Object& pin = hover.AddChild("Pin", kUp * Corvane::ArrowWiggle::kLiftFoot);
    pin.Add<MeshRenderer>(PinMesh(), MakeMaterial({.lit = false})).drawRange.to = kPinRange;
    auto& turning = pin.Add<Corvane::Rotate>();
    turning.rotateAxe = Corvane::RotateAxe::Y;
    // A tenth of the rate again, so 90 degrees a second are passed as 9.
    turning.speed = kPinDegreesPerSecond / 10;
    pin.Add<Corvane::ArrowWiggle>();
}

/// A caption above the thing that it names, inside that thing's object so that both show at once.
void AddCaption(UiRect& parent, std::string text) {
    AddLabel(parent, std::move(text), {anchor::kTopLeft, {0, 24}, {190, 22}}, 17,
             theme::kQuietText);
}

void AddSign(Object& root, Corvane::MissionTimer& start, const StartPointLook& look) {
    Object& canvas = root.AddChild("Canvas", kUp * kSignHeight);
    // Turns canvas units into metres: 320 by 120 units make a sign of 4 by 1.5 m.
    canvas.SetLocalScale(Vec3{kSignScale});
    canvas.Add<Canvas>(kSignSize);
    canvas.Add<FaceViewer>();
    UiRect& sign = UiRect::Of(canvas);
    PaintBox(sign, theme::kEdge, 30);
    // Inset by 4 units, which leaves the box beneath showing as a rim.
    PaintBox(sign.AddChild("Face").Stretch(4), theme::kPanel.WithAlpha(0.92f), 27);

    constexpr Spot kPicture{anchor::kLeft, {12, 0}, {96, 96}};
    // Kinds count from 1 and pictures from 0, so kind 1 takes picture 0. A kind with the value 0
    // has no picture and must not get here.
    AddArea(sign, "Image mission", kPicture)
        .Add<Image>(city::SharedMapIcons().missionStarts.at(static_cast<int>(look.kind) - 1));
    // Lies on the same spot as the picture and is added after it, just as the countdown shares its
    // spot with the title. Each pair would overlap if both were shown.
    UiRect& lock = AddArea(sign, "Image", kPicture);
    lock.Add<Image>(IconSprite(Icon::Disc), theme::kRaised);
    AddIcon(lock, Icon::Lock, {anchor::kCentre, {0, 2}, {50, 50}}, theme::kAccent);

    constexpr Spot kWords{anchor::kLeft, {122, -12}, {186, 52}};
    UiRect& title = AddArea(sign, "Text mission", kWords);
    title.Add<Text>(look.title, 30, theme::kText)
        .SetBold()
        .SetWrap(false)
        .SetShrinkToFit()
        .SetAlignment({0, 0.5f});
    AddCaption(title, "MISSION");
    UiRect& countdown = AddArea(sign, "Text", kWords);
    start.textTimer = countdown.Add<Text>("2:00", 44, theme::kAccent);
    start.textTimer->SetBold().SetWrap(false).SetAlignment({0, 0.5f});
    AddCaption(countdown, "OPEN AGAIN IN");
}

}  // namespace

Recipe StartPoint(StartPointLook look) {
    // The recipe owns the look and only reads it, so it can be run for more than one root.
    return {"Mission start", [look = std::move(look)](Object& root) {
                auto& start = root.Add<Corvane::MissionTimer>();
                start.missionName = look.kind;
                start.mis_ID = look.id;

                Object& trigger = root.AddChild("Trigger");
                trigger.SetLayer(layers::kZones);
                // Centred 1 m up, so it reaches the full 2 m at that height but only about 1.7 m
                // at the ground.
                trigger.Add<SphereCollider>(kTriggerRadius, kUp).SetTrigger(true);
                trigger.Add<Corvane::Mission>();
                start.mission = trigger;

                AddSign(root, start, look);
                AddMarker(root);
                // Must follow the sign and the marker, so that the search and then `Vision` meet
                // the complete tree.
                start.FindObjs();
                start.Vision(true);
            }};
}

}  // namespace content
