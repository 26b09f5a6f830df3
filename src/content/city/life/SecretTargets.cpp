/*
 * Builds the boards of the secret targets and stands one at each place in the list. All boards
 * share one mesh, while each target has its own collider, hit component and number. The number is
 * the place's position in the list, so inserting or reordering places renumbers the targets after
 * them.
 */
#include "content/art/Palette.h"
#include "content/city/Places.h"
#include "content/city/life/Fixtures.h"
#include "content/city/life/SideActivities.h"
#include "missions/secrets/ShootingAch.h"
#include "platform/physics/BoxCollider.h"
#include "vehicles/damage/VehicleHit.h"

namespace content {
namespace {

using namespace palette;

constexpr float kBoardHeight = 0.75f;  ///< Its middle, over the foot.
constexpr float kBoardRadius = 0.36f;
constexpr float kBoardDepth = 0.06f;
constexpr Color kGold = Color::Hex(0xF5C542);

/// Rings of red and white about a golden eye, on a steel post, so that whoever finds one knows at
/// once that it wants a shot.
MeshBuilder TargetMesh() {
    MeshBuilder mesh;
    mesh.Paint(kSlate).Box({0, 0.02f, -0.06f}, {0.34f, 0.04f, 0.24f});
    mesh.Paint(kSteel).Cylinder({0, 0, -0.06f}, {0, kBoardHeight, -0.06f}, 0.045f, 0.035f, 6);
    const Vec3 middle{0, kBoardHeight, 0};
    const Vec3 back = middle - kForward * (kBoardDepth / 2);
    mesh.Paint(kInk).Cylinder(back, back + kForward * kBoardDepth, kBoardRadius + 0.02f,
                              kBoardRadius + 0.02f, 20);
    constexpr Color kRings[]{kSignalRed, kChalk, kSignalRed, kChalk, kGold};
    for (int ring = 0; ring < std::ssize(kRings); ++ring) {
        // The radii shrink from 0.36 to about 0.086 m. Each disc lies 4 mm in front of the one
        // before, so the smaller ones stay visible and no two faces share a plane.
        const float radius = kBoardRadius * (1 - ring * 0.19f);
        const Vec3 face = middle + kForward * (kBoardDepth / 2 + 0.004f * ring);
        mesh.Paint(kRings[ring]).Cylinder(face, face + kForward * 0.004f, radius, radius, 20);
    }
    // Four ticks of a gun sight across the rings.
    const Vec3 front = middle + kForward * (kBoardDepth / 2 + 0.025f);
    for (const Vec3 along : {kUp, -kUp, kRight, -kRight}) {
        // The absolute value picks the long axis whichever way the tick points: up and down both
        // give 0.025 wide by 0.12 high.
        const Vec3 size = glm::abs(along) * 0.12f + (Vec3{1} - glm::abs(along)) * 0.025f;
        mesh.Paint(kInk).Box(front + along * (kBoardRadius * 0.72f), {size.x, size.y, 0.01f});
    }
    return mesh;
}

}  // namespace

Recipe SecretTarget(int id) {
    return {"Secret target", [id](Object& root) {
                // Made when the first target is built and kept for all later ones.
                static const MeshPtr board = TargetMesh().Finish();
                ShowFixture(root.AddChild("Board"), board);
                // One box from the ground to the top of the board, 0.75 + 0.36 = 1.11 m high, so
                // the post and the space beside it count as well.
                root.Add<BoxCollider>(
                    Vec3{kBoardRadius * 2, kBoardHeight + kBoardRadius, kBoardDepth + 0.06f},
                    Vec3{0, (kBoardHeight + kBoardRadius) / 2, 0});
                root.Add<Corvane::VehicleHit>();
                root.Add<Corvane::ShootingAch>().id = id;
            }};
}

void PlaceSecretTargets(Scene& scene) {
    Object& root = scene.Add("Secret targets");
    int id = 0;
    for (const Place& place : places::kSecretTargets) {
        root.AddChild(SecretTarget(id++)).SetWorldPose(place.ToPose());
    }
}

}  // namespace content
