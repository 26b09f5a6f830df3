/*
 * Builds the outside fittings of a car from the measurements in `shape`, with `model` choosing
 * which variants appear. The methods that take `half` lay down one lamp on the +x side, in the
 * form that AddBothSides mirrors; the others place parts in the coordinates of the whole car.
 * AddEquipment picks the extras by face, door count and livery, while AddDoorLettering handles one
 * door per call. Paint stays in force from one box to the next, so the order of the calls decides
 * the colours.
 */
#include "content/vehicles/models/Coachwork.h"

namespace content {
namespace {

using namespace finish;
using enum CarShape::Back;
using enum CarShape::Face;

// Close to the four-to-one shape of the sign pictures (0.46 by 0.115), so the lettering is hardly
// stretched.
constexpr Vec2 kPlateSize{0.46f, 0.12f};
constexpr float kBumperDepth = 0.3f;
// Of the 0.3 depth only this much stands beyond the nose or tail; the other 0.22 is sunk in the
// body, so no gap shows behind the bumper.
constexpr float kBumperReach = 0.08f;

}  // namespace

void Coachwork::AddHeadlamp(MeshBuilder& half) const {
    const Vec3 lamp = HeadlampOf(shape);
    if (shape.face == Round) {
        half.Paint(bumper).Cylinder(lamp - kForward * 0.1f, lamp + kForward * 0.03f, 0.145f, 0.145f,
                                    8);
        // The second radius is 0, which makes the lens a shallow cone with its point forward.
        half.Paint(kLens).Cylinder(lamp + kForward * 0.03f, lamp + kForward * 0.07f, 0.115f, 0, 8);
        return;
    }
    const float height = shape.face == Slim ? 0.08f : 0.16f;
    // From here on positions are relative to the lamp. The lens ends at x = 0.13, just where the
    // orange block begins (0.175 - 0.045), and the block reaches further back, so that it also
    // shows from the side.
    half.Push(lamp, Euler(0, 0, shape.face == Slim ? 8 : 0));
    half.Paint(kLens).Box({-0.02f, 0, 0}, {0.3f, height, 0.07f});
    half.Paint(palette::kOrange).Box({0.175f, 0, -0.02f}, {0.09f, height, 0.1f}).Pop();
}

void Coachwork::AddTailLamp(MeshBuilder& half) const {
    const bool wide = shape.back == Boot || shape.IsTruck();
    const Vec3 size{wide ? 0.32f : 0.16f, wide ? 0.14f : 0.26f, 0.07f};
    const Vec3 lamp = TailLampOf(shape);
    half.Paint(kRedLens).Box(lamp, size);
    // Half the red lens plus half of this strip's 0.07 width, so the pale strip touches the red
    // one on its inner edge.
    half.Paint(kLens).Box(lamp - kRight * (size.x / 2 + 0.035f), {0.07f, size.y, 0.06f});
}

void Coachwork::AddNose(MeshBuilder& mesh) const {
    const Vec3 lamp = HeadlampOf(shape);
    const float height = shape.face == Slim ? 0.13f : 0.22f;
    const float y = shape.sill + height / 2 - 0.01f;
    const float front = shape.nose + kBumperReach;
    mesh.Paint(bumper).BevelledBox({0, y, front - kBumperDepth / 2},
                                   {shape.halfWidth * 2 - 0.06f, height, kBumperDepth}, 0.06f);
    AddSign(mesh, Sign::Plate, {0, y, front + kLift}, kPlateSize, 180);

    // The grille fills the space between bumper and lamps. Its width stops 0.22 short of each
    // lamp's centre, which clears the round housing of radius 0.145 even with the frame's extra
    // 0.025 per side. Lamps must sit high enough for `top` to stay above `foot`.
    const float foot = y + height / 2 + 0.02f;
    const float top = lamp.y + (shape.face == Slim ? -0.03f : 0.1f);
    const Vec2 grille{(lamp.x - 0.22f) * 2, top - foot};
    const Vec3 middle{0, (foot + top) / 2, shape.nose};
    mesh.Paint(shape.face == Slim || model.doors == 4 ? kPlastic : kChrome);
    mesh.Box(middle, Vec3{grille + 0.05f, 0.05f});
    AddSign(mesh, Sign::Grille, middle + kForward * (0.025f + kLift), grille, 180);
}

void Coachwork::AddTail(MeshBuilder& mesh) const {
    const float y = shape.sill + 0.1f;
    const float back = shape.tail - kBumperReach;
    mesh.Paint(bumper).BevelledBox({0, y, back + kBumperDepth / 2},
                                   {shape.halfWidth * 2 - 0.02f, 0.22f, kBumperDepth}, 0.06f);
    // With a boot the plate goes on the body between the lamps, otherwise on the bumper. Height
    // and depth must switch together, or the plate would float behind the car or vanish inside it.
    const float plate = shape.back == Boot ? TailLampOf(shape).y - 0.04f : y;
    AddSign(mesh, Sign::Plate, {0, plate, (shape.back == Boot ? shape.tail : back) - kLift},
            kPlateSize, 0);
    const bool sporty = shape.face == Slim || model.livery == Livery::Striped;
    for (const float side : {-1.0f, 1.0f}) {
        // Sporty cars get two exhausts, level with the bumper; others get only the right one, 0.12
        // lower, so that it peeps out underneath.
        if (side < 0 && !sporty) continue;
        const Vec3 mouth{side * 0.5f, y - (sporty ? 0 : 0.12f), back - 0.05f};
        mesh.Paint(palette::kConcrete).Cylinder(mouth + kForward * 0.2f, mouth, 0.05f, 0.06f, 6);
    }
}

void Coachwork::AddWing(MeshBuilder& mesh) const {
    const float rise = model.livery == Livery::Racing ? 0.34f : 0.2f;
    const Vec3 blade{0, shape.belt + rise, shape.tail + 0.2f};
    const float reach = shape.halfWidth - 0.1f;
    // Blade, struts and end plates share this tilted frame. The struts hang from 0 down to -rise,
    // which brings their feet to about the belt line whatever the rise.
    mesh.Paint(palette::kSlate).Push(blade, Euler(8, 0, 0));
    mesh.Box(Vec3{0}, {reach * 2, 0.04f, 0.34f});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(palette::kSlate).Box({side * 0.5f, -rise / 2, 0.04f}, {0.05f, rise, 0.14f});
        mesh.Paint(paint).Box({side * reach, 0.01f, 0}, {0.04f, 0.14f, 0.4f});
    }
    mesh.Pop();
}

void Coachwork::AddLightBar(MeshBuilder& mesh) const {
    mesh.Push(RoofTopOf(shape));
    mesh.Paint(kPlastic).Box({0, 0.025f, 0}, {1.26f, 0.05f, 0.3f});
    mesh.Paint(kChrome).Box({0, 0.1f, 0}, {0.24f, 0.12f, 0.22f});
    mesh.Paint(kRedLens).Box({-0.36f, 0.11f, 0}, {0.48f, 0.14f, 0.26f});
    mesh.Paint(kBlueLens).Box({0.36f, 0.11f, 0}, {0.48f, 0.14f, 0.26f}).Pop();
}

void Coachwork::AddPushBar(MeshBuilder& mesh) const {
    const float top = shape.bonnet - 0.06f;
    // The uprights are 0.12 deep, so their backs lie at nose + 0.07, just inside the bumper face
    // at nose + 0.08.
    const float z = shape.nose + 0.13f;
    mesh.Paint(kRubber).Box({0, top - 0.04f, z}, {0.72f, 0.06f, 0.06f});
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({side * 0.33f, (top + shape.sill) / 2, z}, {0.07f, top - shape.sill, 0.12f});
}

void Coachwork::AddTaxiSign(MeshBuilder& mesh) const {
    constexpr Vec3 kSize{0.72f, 0.22f, 0.2f};
    const Vec3 middle = RoofTopOf(shape) + kUp * (kSize.y / 2);
    mesh.Paint(kLens).Box(middle, kSize);
    for (const float end : {-1.0f, 1.0f}) {
        // The tint is the colour of the box, so the picture's white ground disappears into it and
        // only the letters stand out.
        AddSign(mesh, Sign::Taxi, middle + kForward * end * (kSize.z / 2 + 0.004f), {0.7f, 0.19f},
                end < 0 ? 0 : 180, kLens);
    }
}

// The tests are independent, so extras add up: a Slim car in Racing livery gets both wing and
// scoop.
void Coachwork::AddEquipment(MeshBuilder& mesh) const {
    if (shape.face == Slim) AddWing(mesh);
    if (model.doors == 4) AddPushBar(mesh);
    if (model.livery == Livery::Taxi) AddTaxiSign(mesh);
    if (model.livery == Livery::Police || model.livery == Livery::Swat) AddLightBar(mesh);
    if (model.livery == Livery::Striped || model.livery == Livery::Racing) {
        const float z = shape.frontAxle - 0.2f;
        const Vec3 scoop{0, TopAt(z) + 0.1f, z};
        mesh.Paint(stripe).BevelledBox(scoop, {0.46f, 0.16f, 0.6f}, 0.04f);
        AddSign(mesh, Sign::Grille, scoop + Vec3{0, 0.005f, 0.305f}, {0.36f, 0.07f}, 180);
    }
}

void Coachwork::AddDoorLettering(MeshBuilder& mesh, int door) const {
    const Doorway way = DoorwayOf(shape, door);
    const auto letter = [&](Sign sign, Color tint) {
        const float width = way.length - 0.08f;
        const float y = (shape.sill + shape.belt) / 2 - 0.005f;
        // The width follows the door and the height is a quarter of it, as the pictures demand.
        // The yaw is -90 on the right and 90 on the left, since a reader beside the car looks
        // towards it.
        AddSign(mesh, sign, {way.side * (shape.halfWidth + 0.004f), y, DoorSpan(door).Middle()},
                {width, width / 4}, -way.side * 90, tint);
    };
    if (model.livery == Livery::Taxi) letter(door < 2 ? Sign::Taxi : Sign::Chequers, paint);
    if (door >= 2) return;
    if (model.livery == Livery::Police) letter(Sign::Police, doorPaint);
    if (model.livery == Livery::Army) letter(Sign::Army, kWhite);
    if (model.livery == Livery::Racing) letter(Sign::Number, paint);
}

}  // namespace content
