/*
 * Builds what stands behind the cabin: the closed body of a van, the frame and load of a truck, or
 * the crate in a pickup's bed. AddBack picks the part from the shape's back, while the truck frame
 * is called for separately. Heights are all derived from the wheels, the belt and the roof, so the
 * loads follow a changed shape. Parts go straight into the whole mesh, not a mirrored half, except
 * for the arch and tank of the truck frame.
 */
#include "content/vehicles/models/Coachwork.h"

namespace content {
namespace {

using namespace finish;

// Measured from the deck, while the cab's shell already reaches 0.08 behind it, so 0.1 of open air
// shows between cab and load.
constexpr float kCabGap = 0.18f;

/// A prism from `back` to `front`. `half` is the right half of its section, from the bottom up.
void AddPrism(MeshBuilder& mesh, std::vector<Vec2> half, float back, float front) {
    // Walks back down the half section and adds each point again with its x negated, which closes
    // the outline: three points become six. The start index is taken before anything is added, so
    // the new points are not mirrored in turn. A point at x = 0 would be doubled.
    for (auto i = std::ssize(half) - 1; i >= 0; --i) half.emplace_back(-half[i].x, half[i].y);
    // Extrude sweeps a section across the car, as the cab's wind deflector uses it, so a quarter
    // turn is needed to sweep it lengthwise. The sweep is centred, hence the shift to the middle.
    mesh.Push({0, 0, (back + front) / 2}, Euler(0, 90, 0));
    mesh.Extrude(std::move(half), front - back).Pop();
}

// The left sign is placed and turned by itself instead of being mirrored, because mirrored
// lettering would read backwards. A sign is four times as wide as it is high.
void AddSideSigns(MeshBuilder& mesh, Sign sign, Vec3 right, float width, Color tint) {
    AddSign(mesh, sign, right, {width, width / 4}, -90, tint);
    AddSign(mesh, sign, {-right.x, right.y, right.z}, {width, width / 4}, 90, tint);
}

/// The height of a truck's load bed.
float LoadFloor(const CarShape& shape) {
    // Clears the top of the wheel by 0.14 and the top of the arch by 0.07. For the box truck that
    // is 0.5 * 2 + 0.14 = 1.14.
    return shape.wheelRadius * 2 + 0.14f;
}

}  // namespace

void Coachwork::AddPanels(MeshBuilder& mesh) const {
    const Span span{shape.tail, shape.deck};
    // WindowFoot gives the same x at any z, so the 0 is arbitrary. Using it sets the panels flush
    // with the top of the shoulder below.
    const float x = WindowFoot(0).x;
    const float top = shape.roof + 0.08f;
    AddPrism(mesh.Paint(paint), {{x, shape.belt}, {x, top - 0.14f}, {x - 0.14f, top}}, span.back,
             span.front);

    const bool armoured = model.livery == Livery::Swat;
    const float middle = (shape.belt + top) / 2 - 0.05f;
    AddSideSigns(mesh, armoured ? Sign::Swat : Sign::Parcels, {x + kLift, middle, span.Middle()},
                 span.Length() - 0.3f, armoured ? kWhite : paint);

    // The back doors.
    mesh.Paint(paint.Shaded(0.5f));
    mesh.Box({0, (shape.sill + top) / 2, span.back}, {0.025f, top - shape.sill - 0.2f, 0.02f});
    for (const float side : {-1.0f, 1.0f}) {
        // The paint has to be set again on each pass, since the handle at the end of the loop
        // leaves chrome behind.
        mesh.Paint(Color::Hex(0x476682));
        mesh.Box({side * x * 0.46f, middle + 0.05f, span.back},
                 {x * 0.66f, armoured ? 0.2f : 0.42f, 0.03f});
        mesh.Paint(kChrome).Box({side * 0.09f, shape.belt - 0.1f, span.back},
                                {0.04f, 0.18f, 0.05f});
    }
}

void Coachwork::AddTruckFrame(MeshBuilder& mesh) const {
    const float floor = LoadFloor(shape);
    const Span span{shape.tail, ShellEnd()};
    const float outer = shape.halfWidth;
    // The beam stays between the wheels. On the box truck it reaches 0.65 to each side, while the
    // inner faces of the tyres are at 0.79.
    mesh.Paint(kShade).Box({0, (shape.sill + floor) / 2, span.Middle()},
                           {(outer - TyreWidth(shape)) * 1.7f, floor - shape.sill, span.Length()});
    mesh.Paint(kPlastic).Box({0, TailLampOf(shape).y, shape.tail + 0.04f},
                             {outer * 2, 0.26f, 0.1f});

    MeshBuilder half = Blank();
    AddArch(half, shape.rearAxle);
    const Vec3 tank{outer - 0.27f, shape.sill + 0.24f, span.front - 0.15f};
    // The tank is shortened where needed to end 0.1 ahead of the rear arch. The box truck has 1.53
    // to spare and gets the full 1.1; the troop truck gets only 0.57.
    const float tankLength = std::min(1.1f, tank.z - shape.rearAxle - ArchRadius() - 0.1f);
    half.Paint(model.livery == Livery::Army ? paint : kChrome);
    half.Cylinder(tank, tank - kForward * tankLength, 0.24f, 0.24f, 8);
    AddBothSides(mesh, half.Draft());
}

void Coachwork::AddCargoBox(MeshBuilder& mesh) const {
    const Span span{shape.tail, shape.deck - kCabGap};
    const float floor = LoadFloor(shape);
    const float height = shape.LoadTop() - floor;
    const float x = shape.halfWidth + 0.05f;
    const Vec3 middle{0, floor + height / 2, span.Middle()};
    mesh.Paint(palette::kChalk).BevelledBox(middle, {x * 2, height, span.Length()}, 0.06f);
    // The band is 0.02 larger than the box on each side, so their faces do not coincide and
    // flicker.
    mesh.Paint(paint).Box({0, floor + 0.11f, middle.z},
                          {x * 2 + 0.04f, 0.24f, span.Length() + 0.04f});
    AddSideSigns(mesh, Sign::Freight, middle + Vec3{x + kLift, 0.12f, 0}, span.Length() - 0.4f,
                 palette::kChalk);
    AddSign(mesh, Sign::Shutter, {0, middle.y + 0.08f, span.back - kLift},
            {x * 2 - 0.3f, height - 0.42f}, 0);
    // The wind deflector on the cab.
    mesh.Paint(paint).Extrude({{shape.roofBack, shape.roof},
                               {shape.roofBack, shape.LoadTop() - 0.15f},
                               {shape.roofBack + 0.35f, shape.LoadTop() - 0.25f},
                               {shape.roofFront - 0.1f, shape.roof}},
                              WindowTop(0).x * 1.75f);
}

void Coachwork::AddCanvas(MeshBuilder& mesh) const {
    constexpr Color kCloth = Color::Hex(0xA39A68);
    constexpr float kBoardHeight = 0.45f;
    constexpr int kHoops = 4;
    const Span span{shape.tail, shape.deck - kCabGap};
    const float foot = LoadFloor(shape) + kBoardHeight;
    const float top = shape.LoadTop() + 0.15f;
    mesh.Paint(paint).Box({0, foot - kBoardHeight / 2, span.Middle()},
                          {shape.halfWidth * 2 + 0.1f, kBoardHeight, span.Length()});
    // Half a section of the hood, from the foot up. Growing it moves the sides and the top
    // outwards but leaves the foot on the boards, so the hoops stand 0.025 proud of the cloth.
    const auto hood = [&](float grown) {
        const float x = shape.halfWidth + grown;
        return std::vector<Vec2>{
            {x, foot}, {x, top - 0.35f}, {x - 0.25f, top - 0.08f + grown}, {0.3f, top + grown}};
    };
    AddPrism(mesh.Paint(kCloth), hood(0), span.back + 0.04f, span.front - 0.04f);
    for (int hoop = 0; hoop < kHoops; ++hoop) {
        // Dividing by one less than the count puts the first and last hoops at the two ends, so at
        // least two are needed. On the troop truck they fall at -3.05, -2.27, -1.5 and -0.72.
        const float z =
            Lerp(span.back + 0.1f, span.front - 0.1f, static_cast<float>(hoop) / (kHoops - 1));
        AddPrism(mesh.Paint(kCloth.Shaded(0.78f)), hood(0.025f), z - 0.04f, z + 0.04f);
    }
    // The flap at the back is rolled up.
    const float x = shape.halfWidth - 0.3f;
    mesh.Paint(kShade).Box({0, (foot + top - 0.3f) / 2, span.back + 0.04f},
                           {x * 2, top - 0.3f - foot, 0.02f});
    const Vec3 roll{x + 0.05f, top - 0.3f, span.back};
    mesh.Paint(kCloth).Cylinder({-roll.x, roll.y, roll.z}, roll, 0.08f, 0.08f, 6);
}

void Coachwork::AddBack(MeshBuilder& mesh) const {
    switch (shape.back) {
        case CarShape::Back::Boot: break;
        case CarShape::Back::Bed:
            // The crate is 0.6 high, so its middle at belt - 0.12 rests it on the bed's floor at
            // belt - 0.42, a height that AddShell sets on its own. Change the two together.
            mesh.Push({0.22f, shape.belt - 0.12f, Bed().front - 0.45f}, Euler(0, 12, 0));
            mesh.Paint(palette::kTimber).Box(Vec3{0}, Vec3{0.6f});
            mesh.Paint(palette::kBark).Box(Vec3{0}, {0.62f, 0.62f, 0.1f}).Pop();
            break;
        case CarShape::Back::Panels: AddPanels(mesh); break;
        case CarShape::Back::Box: AddCargoBox(mesh); break;
        case CarShape::Back::Canvas: AddCanvas(mesh); break;
    }
}

}  // namespace content
