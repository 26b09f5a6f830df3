/*
 * Turns the lines of a shape into the shell, the doors and the finished meshes. HalfWidthAt, TopAt
 * and SillAt describe the outline at any point along the car, Stations lists where it bends, and
 * AddStrips joins the cross-sections taken there. Flanks, decks, linings, wells and ends share the
 * same corner offsets, so they meet without gaps only while those agree. Body builds a right half,
 * mirrors it and then adds what is central or one-sided; Door gives a single swinging door, and
 * Distant a simpler whole car. The builder remembers its paint and transform from call to call, so
 * the order of calls within a method matters.
 */
#include <algorithm>

#include "content/vehicles/models/Coachwork.h"

namespace content {
namespace {

using namespace finish;
using enum CarShape::Back;

constexpr Color kLining = Color::Hex(0x4A4F60);
// Used by both Stations and AddArch, so that the cut in the flank and the rim of the arch share
// their corners.
constexpr int kArchSegments = 7;
// Must stay above 0.105, the depth that the dark core in DoorPanel reaches, or the core would show
// through the lining.
constexpr float kDoorThickness = 0.12f;
/// Thick enough to hide the wheels from the inside.
constexpr float kWallThickness = 0.29f;
// How far from each end the corners turn in, sharply and gently.
constexpr float kCornerLength = 0.12f;
// HalfWidthAt also uses this as the distance from the tail at which no taper is left, so it must
// stay above the corner length.
constexpr float kTaperLength = 0.42f;

/// Joins the cross-sections at neighbouring stations. Each runs upwards and inwards, and has one
/// point more than there are colours.
template <class Section>
void AddStrips(MeshBuilder& half, const std::vector<float>& stations,
               std::initializer_list<Color> colors, const Section& sectionAt) {
    // A single station draws nothing, which is how an empty span disappears. The corners of each
    // quad go up the back section and down the front one, so a section that runs upwards on the
    // right faces outwards.
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const auto back = sectionAt(stations[i - 1]);
        const auto front = sectionAt(stations[i]);
        for (std::size_t band = 0; const Color color : colors) {
            half.Paint(color).Quad(back[band], back[band + 1], front[band + 1], front[band]);
            ++band;
        }
    }
}

}  // namespace

// Keeps references to the model and its shape, so the model must outlive this object; the rows of
// ModelOf do. The colours start from the plain paint and are then overridden in turn.
Coachwork::Coachwork(const CarModel& model, Color paint)
    : model(model),
      shape(model.shape),
      paint(paint),
      roofPaint(paint),
      doorPaint(paint),
      stripe(paint),
      bumper(shape.face == CarShape::Face::Round ? kChrome : kPlastic) {
    // The order of these tests decides: a pale or police roof replaces the slate of a slim face.
    // The troop truck's round face likewise first gets chrome bumpers, which the army livery then
    // takes away.
    if (shape.face == CarShape::Face::Slim) roofPaint = palette::kSlate;
    if (model.livery == Livery::PaleRoof) roofPaint = palette::kChalk;
    if (model.livery == Livery::Police) roofPaint = doorPaint = palette::kChalk;
    if (model.livery == Livery::Striped) stripe = palette::kChalk;
    if (model.livery == Livery::Racing) stripe = palette::kInk;
    if (model.livery == Livery::Army) bumper = kPlastic;
}

// The width falls by 0.06 over the taper and by a further 0.1 at the corner. On the saloon it is
// 0.95 at 0.42 from the nose, 0.89 at 0.12 and 0.79 at the nose itself. InverseLerp has to stop at
// 0 and 1 here, or the middle of the car would swell.
float Coachwork::HalfWidthAt(float z) const {
    const float fromNose = shape.nose - z;
    // Without a boot the tail counts as a full taper length away, so the sides run straight to the
    // end.
    const float fromTail = shape.back == Boot ? z - shape.tail : kTaperLength;
    const float fromEnd = std::min(fromNose, fromTail);
    return shape.halfWidth - 0.1f * InverseLerp(kCornerLength, 0, fromEnd) -
           0.06f * InverseLerp(kTaperLength, kCornerLength, fromEnd);
}

// Level with the belt as far as the cowl, then lower at the front axle, at the brow and at the
// nose. For the saloon that gives 0.96, 0.92, 0.86 and 0.78. Each step starts where the one before
// it ends, so every bend needs its own station in Stations, or the strips would cut across it.
float Coachwork::TopAt(float z) const {
    const float brow = shape.nose - kCornerLength;
    const float overWheel = shape.belt - std::min(0.03f + (shape.belt - 0.9f) * 0.15f, 0.06f);
    float top = Lerp(shape.belt, overWheel, InverseLerp(shape.Cowl(), shape.frontAxle, z));
    top = Lerp(top, shape.bonnet, InverseLerp(shape.frontAxle, brow, z));
    top -= 0.08f * InverseLerp(brow, shape.nose, z);
    if (shape.back == Boot) top -= 0.08f * InverseLerp(shape.tail + kCornerLength, shape.tail, z);
    return top;
}

float Coachwork::SillAt(float z) const {
    for (const float axle : {shape.frontAxle, shape.rearAxle}) {
        const float squared = ArchRadius() * ArchRadius() - (z - axle) * (z - axle);
        // Within an arch the sill rises to a circle round the hub; over the saloon's axle it is
        // 0.36 + 0.43 = 0.79. The small threshold makes the very edge of the arch count as plain
        // sill, whichever way the rounding falls, and keeps negative values out of the root.
        if (squared > 1e-3f) return std::max(shape.sill, shape.wheelRadius + std::sqrt(squared));
    }
    return shape.sill;
}

std::vector<float> Coachwork::Stations(Span span, bool arches) const {
    std::vector<float> all{shape.Cowl(), shape.frontAxle, shape.nose - kTaperLength,
                           shape.nose - kCornerLength};
    if (shape.back == Boot)
        all.insert(all.end(), {shape.tail + kCornerLength, shape.tail + kTaperLength});
    for (int i = 0; arches && i <= kArchSegments; ++i) {
        // Even steps of angle, not of length, so that these match the corners of the rim in
        // AddArch.
        const float along = ArchRadius() * std::cos(kPi * static_cast<float>(i) / kArchSegments);
        all.insert(all.end(), {shape.frontAxle + along, shape.rearAxle + along});
    }
    // Keeps only what lies strictly inside the span. The two ends are added afterwards, so they
    // are present even where the outline does not bend.
    std::erase_if(all, [&](float z) { return !span.Holds(z); });
    all.insert(all.end(), {span.back, span.front});
    std::ranges::sort(all);
    // Merges stations closer than 0.0001, which would give slivers. The list must be sorted first,
    // since a negative difference would also count as close. A span of no length comes down to one
    // station.
    all.erase(std::unique(all.begin(), all.end(), [](float a, float b) { return b - a < 1e-4f; }),
              all.end());
    return all;
}

Coachwork::Span Coachwork::DoorSpan(int door) const {
    const Doorway way = DoorwayOf(shape, door);
    // The hinge is at the front edge, so the door reaches back from it. Left and right doors give
    // the same span.
    return {way.hinge.z - way.length, way.hinge.z};
}

void Coachwork::AddFlank(MeshBuilder& half, Span span, Color color, bool arches) const {
    const float skirt = shape.sill + 0.15f;
    AddStrips(half, Stations(span, arches), {color.Shaded(0.82f), color}, [&](float z) {
        const float x = HalfWidthAt(z);
        const float shoulder = TopAt(z) - kShoulderDrop;
        // On a low body the arch can rise above the shoulder, so it is capped there. Over the
        // fastback's front axle the arch reaches 0.79 but the shoulder is at 0.77.
        const float low = std::min(arches ? SillAt(z) : shape.sill, shoulder);
        // The foot tucks in by 0.05 unless an arch has lifted it above the skirt. There the lower
        // band shrinks to nothing instead of folding over itself.
        return std::array{Vec3{low < skirt ? x - 0.05f : x, low, z},
                          Vec3{x, std::max(low, skirt), z}, Vec3{x, shoulder, z}};
    });
    // The shoulder does not depend on the wheels, so it goes without the arch stations and saves
    // faces.
    AddStrips(half, Stations(span, false), {Lerp(color, kWhite, 0.1f)}, [&](float z) {
        return std::array{Vec3{HalfWidthAt(z), TopAt(z) - kShoulderDrop, z},
                          Vec3{HalfWidthAt(z) - kShoulderInset, TopAt(z), z}};
    });
}

void Coachwork::AddDeck(MeshBuilder& half, Span span) const {
    AddStrips(half, Stations(span, false), {paint, paint, stripe}, [&](float z) {
        const float x = HalfWidthAt(z) - kShoulderInset;
        const float y = TopAt(z);
        return std::array{Vec3{x, y, z}, Vec3{x - 0.2f, y + 0.04f, z},
                          Vec3{kStripeHalfWidth, y + 0.06f, z}, Vec3{0, y + 0.06f, z}};
    });
}

void Coachwork::AddLining(MeshBuilder& half, Span span, float thickness, float floor,
                          Color color) const {
    // Runs inwards along the belt as a ledge and then down to the floor, so the faces look into
    // the cabin or bed.
    AddStrips(half, Stations(span, false), {color, kLining}, [&](float z) {
        const float inner = shape.halfWidth - thickness;
        return std::array{Vec3{HalfWidthAt(z) - kShoulderInset, shape.belt, z},
                          Vec3{inner, shape.belt, z}, Vec3{inner, floor, z}};
    });
}

// Gives a recess its two end walls and its floor; the sides come from AddLining and the top stays
// open. The wall tops follow the crown of the deck, so that they meet it.
void Coachwork::AddWell(MeshBuilder& half, Span span, float floor, Color color) const {
    const float x = shape.halfWidth - kShoulderInset;
    const auto wall = [&](float z) {
        // Where an end wall stands over a wheel, its outer corner is lifted to the arch. The
        // saloon's back wall at -1.66 is within the rear arch, so the corner rises from 0.28 to
        // about 0.73.
        return std::array{Vec3{0, floor, z}, Vec3{0, shape.belt + 0.06f, z},
                          Vec3{x - 0.2f, shape.belt + 0.04f, z}, Vec3{x, shape.belt, z},
                          Vec3{x, std::max(floor, SillAt(z)), z}};
    };
    auto back = wall(span.back);
    // The back wall is reversed so that both walls face into the recess.
    std::ranges::reverse(back);
    half.Paint(color).Polygon(wall(span.front)).Polygon(back);
    const float inner = shape.halfWidth - kWallThickness;
    half.Paint(color.Shaded(0.8f))
        .Quad({0, floor, span.back}, {0, floor, span.front}, {inner, floor, span.front},
              {inner, floor, span.back});
}

// Closes the shell at the nose and at its back end. The corners repeat the offsets of AddFlank and
// AddDeck, so a change to either section has to be made here too.
void Coachwork::AddEnds(MeshBuilder& half) const {
    const auto face = [&](float z) {
        const float x = HalfWidthAt(z);
        const float y = TopAt(z);
        return std::array{Vec3{0, shape.sill, z},
                          Vec3{0, y + 0.06f, z},
                          Vec3{kStripeHalfWidth, y + 0.06f, z},
                          Vec3{x - kShoulderInset - 0.2f, y + 0.04f, z},
                          Vec3{x - kShoulderInset, y, z},
                          Vec3{x, y - kShoulderDrop, z},
                          Vec3{x, shape.sill + 0.15f, z},
                          Vec3{x - 0.05f, shape.sill, z}};
    };
    auto front = face(shape.nose);
    std::ranges::reverse(front);
    half.Paint(paint).Polygon(front).Polygon(face(ShellEnd()));
}

void Coachwork::AddArch(MeshBuilder& half, float axle) const {
    constexpr float kLipWidth = 0.08f;
    constexpr float kLipReach = 0.04f;
    // The liner reaches 0.07 further in than the tyre, which leaves the wheel room. At the outside
    // the lip stands 0.04 proud of the flank, just beyond the 0.03 of the tyre.
    const float wall = shape.halfWidth - TyreWidth(shape) - 0.04f;
    const auto rim = [&](int step, float x, float grown) {
        const float angle = kPi * static_cast<float>(step) / kArchSegments;
        const float radius = ArchRadius() + grown;
        // The first and last steps drop straight to the sill instead of stopping at the height of
        // the hub, and tuck in about as the skirt does.
        const bool foot = step % kArchSegments == 0;
        const float z = axle - radius * std::cos(angle);
        const float y = shape.wheelRadius + radius * std::sin(angle);
        // The lip follows the flank where that turns in, and stays under the shoulder.
        const float inset = shape.halfWidth - HalfWidthAt(z) + (foot ? 0.04f : 0);
        return Vec3{x - inset,
                    foot ? shape.sill : std::min(y, TopAt(z) - kShoulderDrop + grown / 2), z};
    };
    const Color lip = shape.back == Boot ? paint.Shaded(0.88f) : kPlastic;
    std::vector<Vec3> backWall;
    for (int i = 0; i <= kArchSegments; ++i) {
        backWall.push_back(rim(i, wall, 0));
        // Each band joins a step to the one before it, so the first step only adds its point to
        // the wall.
        if (i == 0) continue;
        const auto band = [&](Color color, Vec2 from, Vec2 to) {
            half.Paint(color).Quad(rim(i - 1, from.x, from.y), rim(i - 1, to.x, to.y),
                                   rim(i, to.x, to.y), rim(i, from.x, from.y));
        };
        const Vec2 edge{shape.halfWidth + kLipReach, 0};
        band(kShade, {wall, 0}, edge);
        band(lip, edge, {shape.halfWidth - 0.025f, kLipWidth});
    }
    half.Paint(kShade).Polygon(backWall);
}

void Coachwork::AddShell(MeshBuilder& half) const {
    const Span front = DoorSpan(0);
    // Without rear seats this span is empty and sits at the back of the front door. The post and
    // its lining then vanish, and the rear flank runs on to the front door without a special case.
    const Span rear = shape.HasRearSeats() ? DoorSpan(2) : Span{front.back, front.back};
    // The flanks leave openings where the doors go. On the saloon they cover 0.95 to 2.25, -0.2 to
    // -0.1 and -2.32 to -0.98.
    AddFlank(half, {front.front, shape.nose}, paint);
    AddFlank(half, {rear.front, front.back}, doorPaint);
    AddFlank(half, {ShellEnd(), rear.back}, paint);
    AddLining(half, {rear.front, front.back}, kDoorThickness, shape.floor, doorPaint);
    AddLining(half, {shape.deck, rear.back}, kWallThickness, shape.floor, paint);
    AddDeck(half, {shape.Cowl(), shape.nose});
    AddWell(half, Cabin(), shape.floor, kLining);
    if (shape.back == CarShape::Back::Bed) {
        // AddBack rests its crate at this same height.
        const float floor = shape.belt - 0.42f;
        AddDeck(half, {shape.tail, Bed().back});
        AddDeck(half, {Bed().front, shape.deck});
        AddLining(half, Bed(), kWallThickness, floor, paint);
        AddWell(half, Bed(), floor, kLining);
    } else if (shape.back != Panels) {
        AddDeck(half, {ShellEnd(), shape.deck});
    }
    AddEnds(half);
    AddArch(half, shape.frontAxle);
    // A truck's shell ends behind the cab, so AddTruckFrame adds the rear arch instead.
    if (!shape.IsTruck()) AddArch(half, shape.rearAxle);

    // The step under the doors, and the underside.
    const float step = shape.halfWidth - 0.07f;
    // Fills the floor out to the doors, where the well stops short. Its top is 0.01 below the
    // well's floor, so the two do not flicker where they overlap.
    half.Paint(kPlastic).Box(
        {step / 2, (shape.sill + shape.floor) / 2 - 0.01f, (rear.back + front.front) / 2},
        {step, shape.floor - shape.sill, front.front - rear.back});
    const float x = shape.halfWidth - kWallThickness;
    half.Paint(kShade).Quad({0, shape.sill, shape.nose}, {0, shape.sill, ShellEnd()},
                            {x, shape.sill, ShellEnd()}, {x, shape.sill, shape.nose});
}

Mesh Coachwork::DoorPanel(int door) const {
    // The gap shows as a dark seam.
    constexpr float kGap = 0.009f;
    const Span span{DoorSpan(door).back + kGap, DoorSpan(door).front - kGap};
    const float x = shape.halfWidth;
    MeshBuilder half = Blank();
    AddFlank(half, span, doorPaint, false);
    AddLining(half, span, kDoorThickness, shape.sill + 0.1f, doorPaint);
    // This core lies behind the skin and is as long as the whole opening, so it fills the gaps at
    // both ends with a darker colour.
    half.Paint(doorPaint.Shaded(0.6f))
        .Box({x - 0.075f, (shape.sill + shape.belt) / 2 - 0.02f, span.Middle()},
             {0.06f, shape.belt - shape.sill - 0.1f, span.Length() + 2 * kGap});
    half.Paint(bumper).Box({x + 0.01f, shape.belt - 0.135f, span.back + 0.15f},
                           {0.04f, 0.035f, 0.17f});
    if (door < 2) {
        const Vec3 mirror{x + 0.05f, shape.belt + 0.08f, span.front - 0.16f};
        const float height = shape.back == Boot ? 0.12f : 0.22f;
        half.Paint(shape.back == Boot ? paint : kPlastic).Box(mirror, {0.22f, height, 0.09f});
        half.Paint(palette::kSky).Push(mirror + Vec3{0.02f, 0, -0.048f});
        half.Quad({-0.07f, -0.04f, 0}, {-0.07f, 0.04f, 0}, {0.07f, 0.04f, 0}, {0.07f, -0.04f, 0});
    }
    return std::move(half.Draft());
}

void Coachwork::AddDoor(MeshBuilder& mesh, int door) const {
    // The panel is modelled on the right and flipped for a left door. The lettering is added after
    // the Pop so that it is not flipped as well.
    mesh.Paint(kWhite).Push(Vec3{0}, kNoRotation, {DoorwayOf(shape, door).side, 1, 1});
    mesh.Append(DoorPanel(door)).Pop();
    AddDoorLettering(mesh, door);
}

MeshPtr Coachwork::Door(int door) const {
    MeshBuilder mesh = Blank();
    // Shifts the door so that its hinge is at the origin and it can be swung by a plain rotation.
    // The hinge has a height of 0, so heights still count from the ground.
    AddDoor(mesh.Push(-DoorwayOf(shape, door).hinge), door);
    return mesh.Finish();
}

MeshPtr Coachwork::Body() const {
    MeshBuilder half = Blank();
    AddShell(half);
    AddPillars(half);
    AddSeat(half, shape.seat);
    if (shape.HasRearSeats()) AddSeat(half, shape.RearSeat());
    AddHeadlamp(half);
    AddTailLamp(half);

    MeshBuilder mesh = Blank();
    AddBothSides(mesh, half.Draft());
    // Rear doors that do not swing become part of the body, or their openings would stay empty.
    // The saloon gets doors 2 and 3, the taxi only 3 and the police car neither.
    for (int door = model.doors; shape.HasRearSeats() && door < 4; ++door) AddDoor(mesh, door);
    AddRoof(mesh);
    AddInterior(mesh);
    AddNose(mesh);
    AddTail(mesh);
    AddBack(mesh);
    if (shape.IsTruck()) AddTruckFrame(mesh);
    AddEquipment(mesh);
    return mesh.Finish();
}

MeshPtr Coachwork::Distant() const {
    constexpr Color kDarkGlass = Color::Hex(0x476682);
    // Treats the doors on a side as one closed stretch up to the cowl, so no openings, linings or
    // wells are needed.
    const Span doors{DoorSpan(shape.HasRearSeats() ? 2 : 0).back, shape.Cowl()};
    MeshBuilder half = Blank();
    AddFlank(half, {ShellEnd(), doors.back}, paint, false);
    AddFlank(half, doors, doorPaint, false);
    AddFlank(half, {doors.front, shape.nose}, paint, false);
    // Runs the whole length, under the cabin as well, because nothing inside is modelled.
    AddDeck(half, {ShellEnd(), shape.nose});
    AddEnds(half);
    half.Paint(kDarkGlass).Polygon(SideWindow(Cabin(), {shape.roofBack, shape.roofFront}));
    half.Paint(kLens).Box(HeadlampOf(shape), {0.32f, 0.18f, 0.08f});
    half.Paint(kRedLens).Box(TailLampOf(shape), {0.3f, 0.16f, 0.08f});
    for (const float axle : {shape.frontAxle, shape.rearAxle}) {
        const Vec3 hub = HubOf(shape, axle);
        const Vec3 reach = kRight * (TyreWidth(shape) / 2 + 0.02f);
        // The hub is one wheel radius above the ground, so its height serves as the radius too.
        half.Paint(kRubber).Cylinder(hub - reach, hub + reach, hub.y, hub.y, 7);
    }

    MeshBuilder mesh = Blank();
    AddBothSides(mesh, half.Draft());
    mesh.Paint(kDarkGlass).Polygon(Windscreen()).Polygon(RearWindow());
    mesh.Paint(roofPaint).Box(
        {0, shape.roof - kRoofThickness / 2, (shape.roofFront + shape.roofBack) / 2},
        {WindowTop(0).x * 2, kRoofThickness, shape.roofFront - shape.roofBack});
    // Loads are kept because they shape the outline; the crate in a pickup's bed is left out.
    if (shape.back != CarShape::Back::Bed) AddBack(mesh);
    if (model.livery == Livery::Taxi) AddTaxiSign(mesh);
    if (model.livery == Livery::Police || model.livery == Livery::Swat) AddLightBar(mesh);
    return mesh.Finish();
}

}  // namespace content
