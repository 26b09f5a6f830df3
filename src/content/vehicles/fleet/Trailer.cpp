/*
 * Builds a small two-wheeled trailer whose origin is the eye of its drawbar, so heights are
 * measured from the eye and the ground lies 0.48 below it. `Trailer` returns a recipe; when that
 * runs, it gives the root a body, draws shared meshes on child objects and adds colliders that
 * rest on the ground. The wheels are separate objects handed to `TrailerWheels`, while their
 * colliders stay on the root. Meshes and colliders take their places from the same constants, so a
 * change there moves both.
 */
#include <array>
#include <cmath>
#include <vector>

#include "content/vehicles/fleet/CommonParts.h"
#include "content/vehicles/models/Finishes.h"
#include "missions/trailers/Trailers.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content::fleet {
namespace {

constexpr Color kTrailerPaint = Color::Hex(0x4F7A3A);
constexpr float kTrailerWheelRadius = 0.3f;
constexpr float kTrailerWheelWidth = 0.2f;
/// The eye of the drawbar stands this high when the trailer rests on its stand.
constexpr float kEyeHeight = kHitchHeight - 0.02f;
constexpr float kTrailerAxle = -2.2f;
// With wheels 0.2 wide, their inner faces stand at 0.82, just clear of the bed's side at 0.8.
constexpr float kTrailerTrack = 0.92f;
// The middle of the bed stands 0.44 above the ground, which is -0.04 measured from the eye.
constexpr Vec3 kBedCentre{0, 0.44f - kEyeHeight, -2.05f};
constexpr Vec3 kBedSize{1.6f, 0.16f, 1.9f};
constexpr float kStandRadius = 0.1f;
/// Light, for the slide of its fixed wheels; a hitched trailer weighs less still.
constexpr float kParkedMassKg = 260;
constexpr float kWheelFriction = 0.03f;

/// One side of boards, in three planks of two shades under a steel rail.
void AddBoards(MeshBuilder& mesh, Vec3 middle, Vec3 size) {
    // Three planks and two gaps fill 3 * 0.11 + 2 * 0.015 = 0.36, the height both callers pass.
    // Another height would leave the planks short of the rail or run them past it.
    constexpr float kPlank = 0.11f;
    constexpr float kGap = 0.015f;
    for (int plank = 0; plank < 3; ++plank) {
        const float y = middle.y - size.y / 2 + kPlank / 2 + plank * (kPlank + kGap);
        mesh.Paint(plank % 2 ? kTrailerPaint.Shaded(0.88f) : kTrailerPaint)
            .Box({middle.x, y, middle.z}, {size.x, kPlank, size.z});
    }
    // The rail reaches 0.01 down over the top plank and 0.01 out on each side, so that their faces
    // do not coincide.
    mesh.Paint(finish::kChrome)
        .Box(middle + kUp * (size.y / 2 + 0.02f), Vec3{size.x, 0.04f, size.z} + Vec3{0.02f});
}

/// A guard bent over a wheel, from its front to its back.
void AddMudguard(MeshBuilder& mesh, Vec3 hub) {
    constexpr float kInner = kTrailerWheelRadius + 0.05f;
    constexpr float kOuter = kInner + 0.05f;
    constexpr int kSteps = 8;
    // The outline follows the outer arc and returns along the inner one, nine points each, so it
    // closes as a band without crossing itself. Angles from 0 to pi cover the top half of the
    // wheel.
    std::vector<Vec2> outline;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = glm::pi<float>() * step / kSteps;
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * kOuter);
    }
    for (int step = kSteps; step >= 0; --step) {
        const float angle = glm::pi<float>() * step / kSteps;
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * kInner);
    }
    mesh.Paint(finish::kShade).Push(hub).Extrude(outline, kTrailerWheelWidth + 0.06f).Pop();
}

MeshPtr TrailerMesh() {
    // Built at the first call; later calls return the same mesh, so trailers share it.
    static const MeshPtr mesh = [] {
        MeshBuilder mesh = finish::Blank();
        // Here `floorTop` is 0.04, `back` -3.0 and `bedFront` -1.1. Boards 0.36 high are centred
        // 0.18 above the floor, so their lower edge meets it.
        const float floorTop = kBedCentre.y + kBedSize.y / 2;
        const float back = kBedCentre.z - kBedSize.z / 2;
        const float bedFront = kBedCentre.z + kBedSize.z / 2;
        mesh.Paint(kTrailerPaint.Shaded(0.8f)).Box(kBedCentre, kBedSize);
        for (const float side : {-1.0f, 1.0f}) {
            AddBoards(mesh, {side * (kBedSize.x / 2 - 0.04f), floorTop + 0.18f, kBedCentre.z},
                      {0.08f, 0.36f, kBedSize.z});
            AddMudguard(mesh,
                        {side * kTrailerTrack, kTrailerWheelRadius - kEyeHeight, kTrailerAxle});
            // A bracket from the bed out to the guard.
            mesh.Paint(finish::kShade)
                .Box({side * (kBedSize.x / 2 + 0.02f), kBedCentre.y + 0.06f, kTrailerAxle},
                     {0.06f, 0.08f, 0.5f});
            // Lamps and a reflector at each back corner.
            const float x = side * (kBedSize.x / 2 - 0.22f);
            mesh.Paint(finish::kRedLens)
                .Box({x, kBedCentre.y, back - 0.03f}, {0.26f, 0.1f, 0.04f})
                .Paint(finish::kShade)
                .Box({x, kBedCentre.y - 0.09f, back + 0.02f}, {0.3f, 0.05f, 0.06f});
            // The two arms of the drawbar meet at the eye.
            mesh.Paint(finish::kPlastic)
                .Cylinder({side * 0.62f, kBedCentre.y, bedFront}, {0, -0.03f, -0.12f}, 0.045f,
                          0.045f, 6);
        }
        // Set in by half their thickness, so that the outer faces end flush with the bed.
        for (const float z : {back + 0.04f, bedFront - 0.04f})
            AddBoards(mesh, {0, floorTop + 0.18f, z}, {kBedSize.x, 0.36f, 0.08f});
        mesh.Paint(finish::kLens).Box({0, kBedCentre.y, back - 0.02f}, {0.42f, 0.1f, 0.02f});
        // The eye surrounds the origin. The leg of the stand ends 0.2 above the ground, at the top
        // of the sphere that `Trailer` adds as its collider.
        mesh.Paint(finish::kChrome)
            .Cylinder({0, -0.05f, 0}, {0, 0.05f, 0}, 0.06f, 0.06f, 10)
            .Box({0, -0.03f, -0.07f}, {0.07f, 0.07f, 0.14f})
            .Paint(finish::kRubber)
            .Cylinder({0, -kEyeHeight + 2 * kStandRadius, -0.4f}, {0, -0.03f, -0.4f}, 0.03f, 0.03f,
                      8);
        return mesh.Finish();
    }();
    return mesh;
}

const std::array<MeshPtr, 2>& TrailerWheelMeshes() {
    // Index 0 is the left wheel and 1 the right, which is how `Trailer` picks them.
    static const std::array<MeshPtr, 2> meshes{
        finish::WheelMesh(kTrailerWheelRadius, kTrailerWheelWidth, finish::kChrome, -1),
        finish::WheelMesh(kTrailerWheelRadius, kTrailerWheelWidth, finish::kChrome, 1)};
    return meshes;
}

}  // namespace

Recipe Trailer() {
    return {std::string(Corvane::kTrailerName), [](Object& root) {
                auto& body = root.Add<Body>();
                body.SetMass(kParkedMassKg);
                ShowNear(root.AddChild("Body"), TrailerMesh());
                root.Add<BoxCollider>(kBedSize, kBedCentre);
                // With the two wheel spheres this gives three points of contact. Each centre
                // stands one radius above the ground, here 0.1 - 0.48 = -0.38, so the trailer
                // rests level.
                root.Add<SphereCollider>(kStandRadius, Vec3{0, kStandRadius - kEyeHeight, -0.4f})
                    .SetFriction(kWheelFriction);
                auto& wheels = root.Add<Corvane::TrailerWheels>();
                for (const float side : {-1.0f, 1.0f}) {
                    // The wheel's object and its collider share this point, and the mudguard
                    // repeats its terms; y is 0.3 - 0.48 = -0.18.
                    const Vec3 hub{side * kTrailerTrack, kTrailerWheelRadius - kEyeHeight,
                                   kTrailerAxle};
                    Object& wheel =
                        ShowNear(root.AddChild(side < 0 ? "Left wheel" : "Right wheel", hub),
                                 side < 0 ? TrailerWheelMeshes()[0] : TrailerWheelMeshes()[1]);
                    root.Add<SphereCollider>(kTrailerWheelRadius, hub).SetFriction(kWheelFriction);
                    (side < 0 ? wheels.leftWheelTr : wheels.rightWheelTr) = wheel;
                }
            }};
}

}  // namespace content::fleet
