/*
 * Sets up the place where the player hires a partner: a booth, a marker with a trigger, and a
 * camera for a preview picture. PlacePartner builds these parts under one spot and hands the
 * manager what it needs, together with the prices. The partner himself isn't built here; the
 * manager gets a recipe for him and the spot as the place to spawn.
 */
#include "content/city/life/PartnerSpot.h"

#include "character/body/StatesManager.h"
#include "content/art/Palette.h"
#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/city/life/Fixtures.h"
#include "content/templates/People.h"
#include "content/templates/Pickups.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "population/partner/PartnerTrigger.h"
#include "population/spawning/DestroyGameObject.h"

namespace content {
namespace {

using namespace Corvane;
using namespace palette;

constexpr int kHirePrice = 400;
constexpr int kLevelPrices[]{900, 2000};
constexpr int kHealth = 250;

constexpr Vec2 kBoothSize{2.8f, 2.6f};
constexpr float kBoothBack = -1;

// AddBrainedPerson has to come first, because the lines after it fetch components that must
// already be on the object.
void BuildPartner(Object& root) {
    AddBrainedPerson(root, looks::Partner()).aiAgressive = AIAgressive::shooter;
    StatesManager& body = *root.Get<StatesManager>();
    body.fraction = Fraction::Friend;
    body.maxHealth = kHealth;
    root.Get<DestroyGameObject>()->destroyObject = true;
    // He takes the shortest way to the player, road or not.
    root.Get<NavAgent>()->areaCosts.fill(1);
}

/// A wall of boards under a striped awning.
void AddBooth(Object& spot) {
    constexpr int kBoards = 8;
    constexpr float kBoardWidth = kBoothSize.x / kBoards;
    // Four times as wide as high, which is the shape of the picture from PaintNotice; another
    // ratio would stretch the letters.
    constexpr Vec2 kSignSize{kBoothSize.x, kBoothSize.x / 4};
    constexpr Vec3 kSign{0, kBoothSize.y + kSignSize.y / 2 + 0.05f, kBoothBack};
    Object& booth = spot.AddChild("Booth");
    MeshBuilder mesh;
    for (int board = 0; board < kBoards; ++board) {
        // The middle of the board, counted from the booth's middle. With eight boards of 0.35 the
        // first is at 0.175 - 1.4 = -1.225 and the last at 1.225.
        const float x = (board + 0.5f) * kBoardWidth - kBoothSize.x / 2;
        mesh.Paint(kSand.Shaded(board % 2 ? 1 : 0.92f))
            .Box({x, kBoothSize.y / 2, kBoothBack}, {kBoardWidth, kBoothSize.y, 0.08f});
        // Each board carries its own strip of awning, hinged at the top of the wall. The strip
        // slopes down by 16 degrees, so its end 0.9 out hangs about 0.25 lower. The flap along
        // that end belongs to the same frame and is drawn before the pop.
        mesh.Push({x, kBoothSize.y, kBoothBack}, Euler(16, 0, 0)).Paint(board % 2 ? kChalk : kPine);
        mesh.Box({0, 0, 0.45f}, {kBoardWidth, 0.04f, 0.9f});
        mesh.Box({0, -0.07f, 0.9f}, {kBoardWidth, 0.18f, 0.03f}).Pop();
    }
    mesh.Paint(kPine).Box({0, 0.2f, kBoothBack}, {kBoothSize.x, 0.4f, 0.14f});
    // Still in the paint of the skirting above, and 0.06 wider than the sign on every side, to
    // frame it.
    mesh.BevelledBox(kSign, {kSignSize + 0.12f, 0.14f}, 0.03f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * kBoothSize.x / 2, 0, kBoothBack};
        mesh.Paint(kBark).Box(foot + kUp * (kBoothSize.y / 2), {0.14f, kBoothSize.y, 0.18f});
    }
    mesh.Paint(kOlive).BevelledBox({0.95f, 0.22f, -0.6f}, {0.75f, 0.44f, 0.45f}, 0.03f);
    mesh.Paint(kCabYellow).Box({0.95f, 0.26f, -0.6f}, {0.77f, 0.06f, 0.47f});
    ShowFixture(booth, mesh);
    // Only the wall is solid; the awning, the sign and the chest on the ground get no collider.
    booth.Add<BoxCollider>(Vec3{kBoothSize, 0.14f}, Vec3{0, kBoothSize.y / 2, kBoothBack});
    // The booth's front looks towards +z, so the sign is turned by 180 degrees. Its offset of
    // -0.08 then points forward and clears the backing board, which is 0.07 deep on that side.
    AddSign(booth.AddChild("Front", kSign, Euler(0, 180, 0)), {0, 0, -0.08f}, kSignSize,
            PaintNotice("PARTNER FOR HIRE", "Follows, fights, rides along", kPine, kCabYellow));
}

/// A head and shoulders beside a plus, with the shading painted in.
MeshPtr PartnerToken() {
    MeshBuilder mesh;
    mesh.Paint(kChalk).Ellipsoid({-0.08f, 0.17f, 0}, Vec3{0.13f}, 10, 6);
    // Flattened to 0.6 from front to back, which turns the round lathe into a pair of shoulders.
    mesh.Push({-0.08f, -0.28f, 0}, kNoRotation, {1, 1, 0.6f});
    mesh.Lathe({{0, 0}, {0.25f, 0}, {0.24f, 0.17f}, {0.16f, 0.28f}, {0, 0.31f}}, 10).Pop();
    mesh.Paint(kCabYellow).Box({0.24f, 0.14f, 0}, {0.24f, 0.07f, 0.07f});
    mesh.Box({0.24f, 0.14f, 0}, {0.07f, 0.24f, 0.07f});
    // Darkens each vertex by how far it faces down: the factor is 1 for a face that looks up, 0.85
    // for an upright one and 0.7 for one that looks down. It has to happen before Finish, while
    // the vertices can still be changed.
    for (Vertex& vertex : mesh.Draft().vertices)
        vertex.color = ToBytes(ToColor(vertex.color).Shaded(0.85f + 0.15f * vertex.normal.y));
    return mesh.Finish();
}

Object& AddBuyArea(Object& spot) {
    Object& area = spot.AddChild("Buy area", {-1.2f, 0, 1.2f});
    pickups::AddDisplay(area, PartnerToken(), Color::Hex(0x5CF08C), 1.1f);
    area.Add<PartnerTrigger>();
    return area;
}

/// It looks through the player, who stands in between.
Object& AddPreviewCamera(Object& spot) {
    // From 3.4 in front it looks back along yaw 188, which crosses the spot's origin almost
    // exactly: over that distance the view drifts about 0.48 to the side and uses up the 0.5 it
    // started with.
    Object& eye = spot.AddChild("Preview camera", {0.5f, 1.25f, 3.4f}, Euler(4.5f, 188, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 35;
    // Nothing nearer than this is drawn. The buy area is about 2.4 away along the view and the
    // spot's origin about 3.4, so the player drops out and whoever stands at the origin remains.
    // Moving the camera or the buy area means checking this distance again.
    camera.nearPlane = 2.5f;
    camera.cullingMask = MaskOf(layers::kDefault, layers::kHumans);
    // An upright picture, three wide to four high. A panel of another shape would stretch it.
    camera.target = Camera::MakeTarget({384, 512});
    // Starts switched off, so that no second view is rendered until somebody turns it on.
    eye.SetActive(false);
    return eye;
}

}  // namespace

PartnerManager& PlacePartner(Scene& scene) {
    Object& spot =
        scene.Add("Partner's spot", places::kPartner.position, places::kPartner.Rotation());
    auto& manager = spot.Add<PartnerManager>();
    manager.aiPrefab = {"Partner", BuildPartner};
    // The spot's own origin, which the preview camera is aimed at.
    manager.spawn = spot;
    manager.buyArea = AddBuyArea(spot);
    manager.cam = AddPreviewCamera(spot);
    manager.costPartner = kHirePrice;
    manager.costUps.assign(std::begin(kLevelPrices), std::end(kLevelPrices));
    AddBooth(spot);
    return manager;
}

}  // namespace content
