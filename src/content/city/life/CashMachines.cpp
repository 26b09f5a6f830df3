/*
 * Builds street cash machines and sets one up at each place listed for them. A machine carries two
 * whole models, an intact one and a broken one that starts inactive, and its ATM component is
 * handed both along with the loot, the sounds and the two drop points. The broken mesh and the
 * signs on it are made in separate steps that share the same pivots and angles, so the two must
 * change together. The meshes are built once for all machines, while the pictures on the signs are
 * painted for each machine anew.
 */
#include "content/art/Palette.h"
#include "content/city/Places.h"
#include "content/city/life/Fixtures.h"
#include "content/city/life/SideActivities.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/Pickups.h"
#include "missions/cash/ATM.h"
#include "missions/cash/ATMTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Painter.h"
#include "vehicles/damage/VehicleHit.h"

namespace content {
namespace {

using namespace palette;
using Corvane::ATM;

constexpr float kMachineHealth = 120;
/// Each of the two bundles that a broken machine spills.
constexpr int kLootMoney = 100;
constexpr float kMachineSoundReach = 45;
constexpr Vec3 kCabinetSize{0.8f, 1.7f, 0.54f};
constexpr float kCabinetMiddle = 0.29f;  ///< Out from the wall.
// The cabinet's front lies 0.29 + 0.54 / 2 = 0.56 out from the wall. The face, the keypad, the
// drop points and the service space are all placed from it, so they follow when the cabinet's
// depth changes.
constexpr float kFront = kCabinetMiddle + kCabinetSize.z / 2;
/// The space that serves whoever steps into it.
constexpr Vec3 kServiceSize{1.4f, 2, 1.3f};
/// The lean of the broken cabinet on its foot.
constexpr Vec3 kLurchPivot{0, 0.1f, kCabinetMiddle};
// Degrees about x, y and z. BrokenMesh bakes this turn into the vertices and AddModel gives it to
// the child that holds the screen; with different values the screen would part from its cabinet.
constexpr Vec3 kLurch{6, 0, -4};
/// The loose end of the broken header.
constexpr Vec3 kHeaderPivot{0.42f, 1.8f, 0};
constexpr Vec3 kHeaderDrop{0, 0, -16};

constexpr Color kBody = Color::Hex(0x2B5C93);
constexpr Color kScorch = Color::Hex(0x1A1716);

// The canvas is four times as wide as high, like the 0.84 by 0.21 sign that shows it in AddModel,
// so the coin stays round. Change one and the other has to follow.
TexturePtr PaintHeader(bool lit) {
    const Color ground = lit ? kCabYellow : kCabYellow.Shaded(0.45f);
    const Color ink = lit ? kNavy : kInk;
    Painter painter{{256, 64}, ground};
    // A coin with a notch, then the word.
    painter.Circle({40, 32}, 20).FillAndStroke(lit ? kChalk : kStone.Shaded(0.5f), ink, 4);
    painter.Box({36, 18}, {8, 28}, 3).Fill(ink);
    painter.Letters("CASH", {150, 32}, 40).Fill(ink);
    return painter.Finish();
}

TexturePtr PaintScreen(bool working) {
    if (!working) {
        Painter painter{{128, 96}, kInk};
        // Four cracks that start from one point. Each needs its own MoveTo, or it would go on from
        // the end of the crack before; the path gathers over both statements until Stroke draws
        // it.
        painter.MoveTo({70, 40}).LineTo({30, 90}).MoveTo({70, 40}).LineTo({120, 70});
        painter.MoveTo({70, 40}).LineTo({90, 0}).MoveTo({70, 40}).LineTo({8, 30});
        painter.Stroke(kStone.Shaded(0.7f), 2);
        return painter.Finish();
    }
    Painter painter{{128, 96}};
    painter.Box({0, 0}, {128, 96}).Fill(Brush::Linear({0, 96}, kSky, {0, 0}, kTeal));
    // A card going into its slot.
    painter.Box({40, 40}, {48, 32}, 4).FillAndStroke(kChalk, kNavy, 3);
    painter.Box({40, 60}, {48, 6}).Fill(kNavy);
    painter.Letters("INSERT CARD", {64, 18}, 14).Fill(kChalk);
    return painter.Finish();
}

/// The keys on a shelf that leans towards whoever stands in front.
void AddKeypad(MeshBuilder& mesh, bool working) {
    constexpr Color kRowColours[]{kLeaf, kCabYellow, kSignalRed};
    mesh.Push({0, 1.0f, kFront + 0.06f}, Euler(-25, 0, 0));
    mesh.Paint(kSteel).Box({0, 0, 0}, {0.56f, 0.04f, 0.2f});
    // Columns are 0.06 apart and keys 0.045 wide, which leaves gaps of 0.015. The last row is
    // centred at -0.065 + 3 * 0.045 = 0.07 and ends at 0.0875, just within the shelf's edge at
    // 0.1.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Color key = working ? kChalk : kStone.Shaded(0.5f);
            mesh.Paint(key).Box({-0.16f + 0.06f * column, 0.03f, -0.065f + 0.045f * row},
                                {0.045f, 0.02f, 0.035f});
        }
        // There are three coloured keys beside four rows of plain ones. The check also keeps the
        // index within kRowColours.
        if (row < 3) {
            mesh.Paint(working ? kRowColours[row] : kSlate)
                .Box({0.12f, 0.03f, -0.065f + 0.045f * row}, {0.08f, 0.02f, 0.035f});
        }
    }
    mesh.Pop();
}

// Draws in whatever frame the builder is in at the call. BrokenMesh calls it between its pushes
// and pops, so there the whole face tilts along with the cabinet.
void AddFace(MeshBuilder& mesh, bool working) {
    const Color fascia = working ? kStone : kStone.Shaded(0.45f);
    mesh.Paint(fascia).Box({0, 1.18f, kFront}, {0.7f, 0.9f, 0.02f});
    mesh.Paint(kInk).Box({0, 1.38f, kFront + 0.01f}, {0.48f, 0.36f, 0.02f});
    // The card slot with its light, and the mouth that gives out the notes.
    mesh.Paint(kInk).Box({0.22f, 1.14f, kFront + 0.015f}, {0.14f, 0.03f, 0.03f});
    mesh.Paint(working ? kLeaf : kSlate)
        .Box({0.22f, 1.17f, kFront + 0.015f}, {0.03f, 0.02f, 0.03f});
    mesh.Paint(kSteel).Box({0, 0.82f, kFront + 0.02f}, {0.42f, 0.05f, 0.05f});
    mesh.Paint(kInk).Box({0, 0.815f, kFront + 0.03f}, {0.34f, 0.02f, 0.04f});
    AddKeypad(mesh, working);
}

void AddHeaderBox(MeshBuilder& mesh, Color paint) {
    mesh.Paint(paint).BevelledBox({0, 1.93f, kCabinetMiddle + 0.02f}, {0.92f, 0.26f, 0.6f}, 0.03f);
}

MeshBuilder IntactMesh() {
    MeshBuilder mesh;
    mesh.Paint(kSlate).Box({0, 0.05f, kCabinetMiddle}, {0.88f, 0.1f, 0.6f});
    mesh.Paint(kBody).BevelledBox({0, 0.95f, kCabinetMiddle}, kCabinetSize, 0.04f);
    // A yellow band down each edge, so that the machine is found from along the street.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kCabYellow).Box({side * 0.405f, 0.95f, kFront - 0.06f}, {0.02f, 1.5f, 0.06f});
    }
    AddFace(mesh, true);
    AddHeaderBox(mesh, kCabYellow);
    return mesh;
}

// Each tilt takes two pushes: the first moves to the pivot and turns, the second moves back by the
// same amount. The pieces can then keep the coordinates of the upright machine while they turn
// about the pivot. Two pushes need two pops, and a missing one would tilt everything that follows.
MeshBuilder BrokenMesh() {
    MeshBuilder mesh;
    // Drawn before the first push, so the foot stays level while the cabinet leans on it.
    mesh.Paint(kSlate).Box({0, 0.05f, kCabinetMiddle}, {0.88f, 0.1f, 0.6f});
    // The cabinet has lurched forward and to one side on its foot.
    mesh.Push(kLurchPivot, Euler(kLurch)).Push(-kLurchPivot);
    mesh.Paint(kBody.Shaded(0.5f)).BevelledBox({0, 0.95f, kCabinetMiddle}, kCabinetSize, 0.04f);
    mesh.Paint(kScorch).Ellipsoid({0.05f, 1.3f, kFront + 0.02f}, {0.3f, 0.36f, 0.03f}, 8, 4);
    AddFace(mesh, false);
    // The lower door swings open on its hinge, and the wires hang out of the hole.
    mesh.Paint(kInk).Box({0, 0.45f, kFront - 0.02f}, {0.6f, 0.5f, 0.02f});
    // The door's box runs from 0 to 0.6 in this frame, which puts the hinge at its origin. At 70
    // degrees the free edge stands about 0.6 * sin 70 = 0.56 out from the front.
    mesh.Push({-0.32f, 0.45f, kFront}, Euler(0, -70, 0));
    mesh.Paint(kBody.Shaded(0.6f)).Box({0.3f, 0, 0.015f}, {0.6f, 0.5f, 0.03f});
    mesh.Paint(kSteel.Shaded(0.7f)).Box({0.5f, 0, 0.04f}, {0.04f, 0.12f, 0.03f});
    mesh.Pop();
    // The wires start 0.05 behind the front and end 0.2 to 0.3 before it, each lower than it
    // began.
    const Vec3 hole{0, 0.55f, kFront - 0.05f};
    mesh.Paint(kSignalRed).Cylinder(hole, {0.12f, 0.2f, kFront + 0.25f}, 0.012f, 0.012f, 4);
    mesh.Paint(kCabYellow).Cylinder(hole, {-0.1f, 0.15f, kFront + 0.3f}, 0.012f, 0.012f, 4);
    mesh.Paint(kLeaf).Cylinder(hole + kUp * 0.1f, {0.2f, 0.35f, kFront + 0.2f}, 0.01f, 0.01f, 4);
    mesh.Pop().Pop();
    // The header has come loose at one end.
    mesh.Push(kHeaderPivot, Euler(kHeaderDrop)).Push(-kHeaderPivot);
    // The cabinet's frame has been popped by now, so the header turns about its own pivot only and
    // doesn't take on the cabinet's lean.
    AddHeaderBox(mesh, kCabYellow.Shaded(0.45f));
    mesh.Pop().Pop();
    return mesh;
}

// The intact signs hang straight on the model. The broken ones go under children posed like the
// tilts in BrokenMesh, so their positions are counted from the pivot: the header's centre at
// height 1.93 becomes 0.13 above a pivot at 1.8.
void AddModel(Object& model, MeshPtr mesh, bool working) {
    ShowFixture(model, std::move(mesh));
    constexpr Vec3 kScreen{0, 1.38f, kFront + 0.025f};
    constexpr Vec3 kHeader{0, 1.93f, kCabinetMiddle + 0.325f};
    if (working) {
        AddSign(model, kScreen, {0.42f, 0.3f}, PaintScreen(true));
        AddSign(model, kHeader, {0.84f, 0.21f}, PaintHeader(true));
        return;
    }
    Object& cabinet = model.AddChild("Cabinet", kLurchPivot, Euler(kLurch));
    AddSign(cabinet, kScreen - kLurchPivot, {0.42f, 0.3f}, PaintScreen(false));
    Object& header = model.AddChild("Header", kHeaderPivot, Euler(kHeaderDrop));
    AddSign(header, kHeader - kHeaderPivot, {0.84f, 0.21f}, PaintHeader(false));
}

}  // namespace

Recipe CashMachine(int id) {
    return {"Cash machine", [id](Object& root) {
                auto& machine = root.Add<ATM>();
                machine.ID = id;
                machine.hp = kMachineHealth;
                machine.item = pickups::Money(kLootMoney, pickups::Life::Dropped);
                machine.crash = Clip(Sound::Crash);
                machine.electro = Clip(Sound::ElectricFizz);
                AddPlacedSource(root, kMachineSoundReach);

                // Made when the first machine is built and kept for the rest. That works because
                // nothing in the meshes depends on the ID.
                static const MeshPtr intact = IntactMesh().Finish();
                static const MeshPtr broken = BrokenMesh().Finish();
                machine.atm = root.AddChild("Intact");
                AddModel(*machine.atm, intact, true);
                machine.brokenATM = root.AddChild("Broken");
                AddModel(*machine.brokenATM, broken, false);
                // Both models fill the same space, so only one of them may be active at a time.
                machine.brokenATM->SetActive(false);
                // On the ground, 1.46 and 1.66 out from the wall and 0.75 apart sideways, so that
                // the bundles don't lie in one another.
                machine.pos_1 = root.AddChild("Drop 1", {-0.35f, 0, kFront + 0.9f});
                machine.pos_2 = root.AddChild("Drop 2", {0.4f, 0, kFront + 1.1f});

                // Shots and blasts reach the machine through the cabinet.
                root.Add<BoxCollider>(Vec3{0.9f, 2.05f, 0.6f}, Vec3{0, 1.03f, kCabinetMiddle});
                root.Add<Corvane::VehicleHit>();

                // The centre is half the depth beyond the front, so the space begins at the
                // cabinet and ends 0.56 + 1.3 = 1.86 out from the wall. The box is raised by half
                // its height to stand on the ground.
                Object& service = root.AddChild("Service", {0, 0, kFront + kServiceSize.z / 2});
                service.SetLayer(layers::kZones);
                service.Add<BoxCollider>(kServiceSize, kUp * (kServiceSize.y / 2)).SetTrigger(true);
                service.Add<Corvane::ATMTrigger>();
            }};
}

// IDs count up from 0 in the order of the list. A place put in the middle of it shifts the ID of
// every machine after it.
void PlaceCashMachines(Scene& scene) {
    Object& root = scene.Add("Cash machines");
    int id = 0;
    for (const Place& place : places::kCashMachines) {
        root.AddChild(CashMachine(id++)).SetWorldPose(place.ToPose());
    }
}

}  // namespace content
