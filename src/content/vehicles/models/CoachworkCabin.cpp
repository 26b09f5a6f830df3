/*
 * Builds the upper part of the car, with its pillars, roof, seats, dashboard and steering wheel,
 * and gives the glass as a mesh of its own. WindowFoot and WindowTop set the two lines that
 * pillars and panes both follow, so the glass stays in its frames whatever the shape. Pillars and
 * seats are made for the right half and mirrored later by Body, whereas the roof and the steering
 * wheel go into the whole mesh. Glass can be called by itself and needs nothing built before it.
 */
#include <algorithm>

#include "content/vehicles/models/Coachwork.h"

namespace content {
namespace {

using namespace finish;
using enum CarShape::Back;

constexpr float kPillarThickness = 0.07f;
constexpr float kPillarWidth = 0.11f;
constexpr Color kUpholstery = Color::Hex(0xC98A52);
constexpr Color kTint = Color::Hex(0x7CC4F0, 0.36f);
constexpr Color kGlint = Color::Hex(0xFFFFFF, 0.2f);

/// Tinted from both sides, with a streak of sky on the outside.
void AddPane(MeshBuilder& mesh, std::array<Vec3, 4> pane) {
    // Finds a point on the pane from 0 to 1 along and up. It reads the pane by reference, so the
    // streak has to be drawn before the corners are reversed.
    const auto at = [&](float across, float up) {
        return Lerp(Lerp(pane[0], pane[3], across), Lerp(pane[1], pane[2], across), up);
    };
    mesh.Paint(kTint).Polygon(pane);
    mesh.Paint(kGlint).Quad(at(0.1f, 0), at(0.26f, 1), at(0.4f, 1), at(0.24f, 0));
    // Reversing the corners turns the face round, which gives the inside its own, fainter tint.
    // The pane is taken by value, so the caller's corners keep their order.
    std::ranges::reverse(pane);
    mesh.Paint(kTint.WithAlpha(0.2f)).Polygon(pane);
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

}  // namespace

Vec3 Coachwork::WindowFoot(float z) const {
    return {shape.halfWidth - kShoulderInset, shape.belt, z};
}

Vec3 Coachwork::WindowTop(float z) const {
    // The top lies 0.06 below the roof's surface, inside its 0.1 of thickness, which hides the
    // open ends of the pillars. A body with a boot leans its windows in by 0.14, the others by
    // 0.07.
    return {shape.halfWidth - (shape.back == Boot ? 0.21f : 0.14f),
            shape.roof - kRoofThickness * 0.6f, z};
}

Coachwork::Pane Coachwork::Windscreen() const {
    const Vec3 inset{0.04f, 0, 0.02f};
    const Vec3 foot = WindowFoot(shape.Cowl()) - inset;
    const Vec3 top = WindowTop(shape.roofFront) - inset;
    return {foot, top, Mirrored(top), Mirrored(foot)};
}

Coachwork::Pane Coachwork::RearWindow() const {
    const Vec3 inset{0.04f, 0, -0.02f};
    const Vec3 foot = WindowFoot(shape.deck) - inset;
    const Vec3 top = WindowTop(shape.roofBack) - inset;
    // Starts from the left, unlike the windscreen, so that the pane faces backwards. The negative
    // z of the inset likewise moves it forwards, into the cabin.
    return {Mirrored(foot), Mirrored(top), top, foot};
}

Coachwork::Pane Coachwork::SideWindow(Span foot, Span top) const {
    // Sets the glass within the 0.07 thickness of the pillars instead of flush with their outer
    // faces.
    const Vec3 inset = kRight * 0.025f;
    return {WindowFoot(foot.back) - inset, WindowTop(top.back) - inset,
            WindowTop(top.front) - inset, WindowFoot(foot.front) - inset};
}

void Coachwork::AddPillar(MeshBuilder& half, Span foot, Span top) const {
    const Vec3 depth = kRight * kPillarThickness;
    const auto ring = [&](Vec3 back, Vec3 front) {
        return MeshBuilder::Ring{back, front, front - depth, back - depth};
    };
    half.Loft(std::array{ring(WindowFoot(foot.back), WindowFoot(foot.front)),
                         ring(WindowTop(top.back), WindowTop(top.front))},
              MeshBuilder::Shading::Flat, MeshBuilder::Ends::Open);
}

void Coachwork::AddPillars(MeshBuilder& half) const {
    const float middle = DoorSpan(0).back;
    // A pale roof ends at the pillars, which keep the body's colour; in other liveries they follow
    // the roof, so a police car's are pale as well.
    half.Paint(model.livery == Livery::PaleRoof ? paint : roofPaint);
    AddPillar(half, {shape.Cowl() - kPillarWidth, shape.Cowl() + 0.02f},
              {shape.roofFront - kPillarWidth, shape.roofFront});
    const float rearWidth = shape.back == Boot ? 0.26f : 0.16f;
    AddPillar(half, {shape.deck, shape.deck + rearWidth * 1.3f},
              {shape.roofBack, shape.roofBack + rearWidth});
    // Upright, and 0.11 wide to cover the 0.1 between the front and rear doors. On the saloon it
    // runs from -0.21 to -0.1.
    const Span post{middle - kPillarWidth, middle};
    if (shape.back == Boot) half.Paint(kPlastic);
    AddPillar(half, post, post);
}

void Coachwork::AddRoof(MeshBuilder& mesh) const {
    constexpr float kBevel = 0.045f;
    const Span span{shape.roofBack - 0.04f, shape.roofFront + 0.04f};
    mesh.Paint(roofPaint).BevelledBox({0, shape.roof - kRoofThickness / 2, span.Middle()},
                                      {WindowTop(0).x * 2 + 0.03f, kRoofThickness, span.Length()},
                                      kBevel);
    // The constructor leaves the stripe in the body's paint unless the livery asks for one, so
    // equal colours mean that there is none to draw.
    if (stripe == paint) return;
    const float y = shape.roof + 0.004f;
    mesh.Paint(stripe).Quad(
        {-kStripeHalfWidth, y, span.back + kBevel}, {-kStripeHalfWidth, y, span.front - kBevel},
        {kStripeHalfWidth, y, span.front - kBevel}, {kStripeHalfWidth, y, span.back + kBevel});
}

void Coachwork::AddSeat(MeshBuilder& half, float z) const {
    half.Paint(model.doors == 4 ? palette::kSteel : kUpholstery);
    // Takes its x from door 1, a right-hand door, because the half being built is the right one.
    // AddBothSides then makes the other seat.
    half.Push({DoorwayOf(shape, 1).seat.x, shape.floor, z});
    half.Box({0, 0.075f, 0.08f}, {0.5f, 0.15f, 0.52f});
    half.Push({0, 0.15f, -0.17f}, Euler(-12, 0, 0));
    half.Box({0, 0.3f, -0.05f}, {0.5f, 0.6f, 0.1f}).Box({0, 0.7f, -0.05f}, {0.24f, 0.18f, 0.08f});
    half.Pop().Pop();
}

void Coachwork::AddInterior(MeshBuilder& mesh) const {
    constexpr float kWheelRadius = 0.17f;
    mesh.Paint(kPlastic).Box({0, shape.belt - 0.08f, shape.Cowl() - 0.15f},
                             {(shape.halfWidth - 0.14f) * 2, 0.2f, 0.3f});
    // Placed from the seat of door 0, so the driver sits on the left. This is why the wheel cannot
    // be part of the mirrored half.
    mesh.Push(DoorwayOf(shape, 0).seat + Vec3{0, 0.6f, 0.42f}, Euler(-70, 0, 0));
    std::vector<MeshBuilder::Ring> rim;
    // The section of the rim is a triangle whose first point is repeated at the end, closing the
    // tube without caps.
    for (const Vec2 point : {Vec2{0.02f, 0}, {0, 0.025f}, {-0.025f, 0}, {0.02f, 0}})
        rim.push_back(MeshBuilder::Oval({0, point.y, 0}, Vec2{kWheelRadius + point.x}, 8));
    mesh.Paint(kShade).Loft(rim, MeshBuilder::Shading::Smooth, MeshBuilder::Ends::Open);
    mesh.Box(Vec3{0}, {kWheelRadius * 2, 0.03f, 0.06f}).Pop();
}

MeshPtr Coachwork::Glass() const {
    // The windows of the doors that swing are wound down.
    const float middle = DoorSpan(0).back;
    const float behindDoors = shape.HasRearSeats() ? DoorSpan(2).back : middle;
    MeshBuilder mesh;
    AddGroundShadow(mesh, shape.halfWidth, shape.tail, shape.nose);
    for (const int door : {2, 3}) {
        // Side glass starts behind a rear door that swings, but covers one that is fixed. The taxi
        // has three doors, so its right pane runs from -1.66 to -0.98 and its left one on to -0.1.
        const float front = door < model.doors ? behindDoors : middle;
        mesh.Push(Vec3{0}, kNoRotation, {DoorwayOf(shape, door).side, 1, 1});
        AddPane(mesh, SideWindow({shape.deck, front}, {shape.roofBack, front}));
        mesh.Pop();
    }
    AddPane(mesh, Windscreen());
    // A panelled body closes off the back of the cabin, so there is no window to fill.
    if (shape.back != Panels) AddPane(mesh, RearWindow());
    return mesh.Finish();
}

}  // namespace content
