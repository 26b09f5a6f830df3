#include <array>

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
constexpr float kTrailerTrack = 0.92f;
constexpr Vec3 kBedCentre{0, 0.44f - kEyeHeight, -2.05f};
constexpr Vec3 kBedSize{1.6f, 0.16f, 1.9f};
constexpr float kStandRadius = 0.1f;
/// Light, for the slide of its fixed wheels; a hitched trailer weighs less still.
constexpr float kParkedMassKg = 260;
constexpr float kWheelFriction = 0.03f;

MeshPtr TrailerMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder mesh = finish::Blank();
        const float floorTop = kBedCentre.y + kBedSize.y / 2;
        mesh.Paint(kTrailerPaint).Box(kBedCentre, kBedSize);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Box({side * (kBedSize.x / 2 - 0.04f), floorTop + 0.18f, kBedCentre.z},
                     {0.08f, 0.36f, kBedSize.z});
            mesh.Paint(finish::kShade)
                .Box({side * kTrailerTrack, kBedCentre.y + 0.12f, kTrailerAxle},
                     {0.24f, 0.06f, 0.9f})
                .Paint(kTrailerPaint);
        }
        for (const float z :
             {kBedCentre.z - kBedSize.z / 2 + 0.04f, kBedCentre.z + kBedSize.z / 2 - 0.04f})
            mesh.Box({0, floorTop + 0.18f, z}, {kBedSize.x, 0.36f, 0.08f});
        const float bedFront = kBedCentre.z + kBedSize.z / 2;
        mesh.Paint(finish::kPlastic)
            .Box({0, kBedCentre.y / 2, bedFront / 2}, {0.1f, 0.1f, -bedFront})
            .Paint(finish::kChrome)
            .Cylinder({0, -0.05f, 0}, {0, 0.05f, 0}, 0.06f, 0.06f, 10)
            .Paint(finish::kRubber)
            .Cylinder({0, -kEyeHeight + 2 * kStandRadius, -0.4f}, {0, kBedCentre.y / 2, -0.4f},
                      0.03f, 0.03f, 8);
        return mesh.Finish();
    }();
    return mesh;
}

const std::array<MeshPtr, 2>& TrailerWheelMeshes() {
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
                root.Add<SphereCollider>(kStandRadius, Vec3{0, kStandRadius - kEyeHeight, -0.4f})
                    .SetFriction(kWheelFriction);
                auto& wheels = root.Add<Corvane::TrailerWheels>();
                for (const float side : {-1.0f, 1.0f}) {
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
