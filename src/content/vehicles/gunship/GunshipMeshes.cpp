/*
 * Shapes the gunship's hull, its glass and the rocket's ground marker out of simple solids and
 * flat faces. The hull runs along Z with its nose at +Z. Wing and gear are modelled for the right
 * side and mirrored, then the parts on the centre line are added once. `SharedGunshipMeshes`
 * builds the three meshes at its first call and hands out the same set from then on. Hubs, muzzles
 * and exhausts are shared constants, at which `AddModel` places the moving parts and effects.
 */
#include "content/vehicles/gunship/GunshipMeshes.h"

#include "content/vehicles/models/Finishes.h"

namespace content {
namespace {

using namespace finish;
using namespace gunship;
using namespace palette;
using enum MeshBuilder::Shading;

/// Dark and dull, so that it reads as the enemy against any sky; the red marks it as a target.
constexpr Color kHull = Color::Hex(0x4A5238);
constexpr Color kBelly = Color::Hex(0x2E3326);
constexpr Color kMark = kSignalRed;

void AddFuselage(MeshBuilder& mesh) {
    mesh.Paint(kHull).Ellipsoid({0, 0.1f, 0}, {0.82f, 0.9f, 2.7f}, 12, 8);
    // Narrower than the hull but set lower, so it shows just along the underside: its lowest point
    // is -0.83 against the hull's -0.8.
    mesh.Paint(kBelly).Ellipsoid({0, -0.28f, 0.2f}, {0.7f, 0.55f, 2.3f}, 12, 6);
    // The nose, with its sensor ball underneath.
    mesh.Paint(kHull).Ellipsoid({0, -0.05f, 2.35f}, {0.5f, 0.52f, 1.05f}, 10, 6);
    mesh.Paint(kInk).Ellipsoid({0, -0.5f, 3.05f}, Vec3{0.26f}, 8, 5);
    // The lens stands 0.03 out of the front of the ball; further back it would vanish inside.
    mesh.Paint(kRedLens).Ellipsoid({0, -0.52f, 3.28f}, {0.12f, 0.1f, 0.06f}, 6, 3);
}

void AddEngines(MeshBuilder& mesh) {
    mesh.Paint(kHull).BevelledBox({0, 0.92f, -0.55f}, {1.35f, 0.62f, 2.3f}, 0.22f);
    for (const Vec3 exhaust : kExhausts) {
        // The sign of `exhaust.x` turns each pipe outwards on its own side, while both point back.
        const Vec3 mouth = exhaust + Vec3{exhaust.x * 0.4f, 0.05f, -0.45f};
        mesh.Paint(kSteel).Cylinder(exhaust, mouth, 0.2f, 0.24f, 8);
        // A thin dark disc, narrower than the rim and 0.01 behind it, passes for the hollow of the
        // pipe.
        mesh.Paint(kShade).Cylinder(mouth, mouth + Vec3{0, 0, -0.01f}, 0.2f, 0.2f, 8);
    }
    // The mast ends at the hub, where `AddRotor` hangs the blades.
    mesh.Paint(kInk).Cylinder(kMainHub - kUp * 0.45f, kMainHub, 0.22f, 0.1f, 8);
    // The housing's side is at 0.675, so the grilles float 0.015 off it and do not flicker. The
    // two yaws turn them to face outwards.
    AddSign(mesh, Sign::Grille, {0.69f, 0.95f, -0.3f}, {0.9f, 0.22f}, 270);
    AddSign(mesh, Sign::Grille, {-0.69f, 0.95f, -0.3f}, {0.9f, 0.22f}, 90);
}

void AddTail(MeshBuilder& mesh) {
    // Drops the hub's X, so that the boom stays on the centre line even if the rotor sits to one
    // side.
    const auto along = [](float t) {
        return Lerp(Vec3{0, 0.3f, -2.2f}, kTailHub * Vec3{0, 1, 1}, t);
    };
    // Radii follow the same fraction as the positions, so neighbouring sections meet without a
    // step: at 0.55 both the hull and the red band have a radius of 0.315.
    const auto section = [&](Color color, float from, float to) {
        mesh.Paint(color).Cylinder(along(from), along(to), Lerp(0.48f, 0.18f, from),
                                   Lerp(0.48f, 0.18f, to), 10);
    };
    section(kHull, 0, 0.55f);
    section(kMark, 0.55f, 0.63f);
    // The outlines below are given as Z and Y, and the extrusion gives them thickness across X.
    section(kHull, 0.63f, 1);
    // The fin, and the tailplane across it.
    mesh.Paint(kHull).Extrude({{-6.8f, 0.7f},
                               {-7.3f, 2.0f},
                               {-7.75f, 2.0f},
                               {-7.55f, 0.7f},
                               {-7.7f, 0.2f},
                               {-7.35f, 0.25f}},
                              0.14f);
    mesh.Paint(kMark).Extrude({{-7.3f, 2.0f}, {-7.4f, 2.25f}, {-7.8f, 2.25f}, {-7.75f, 2.0f}},
                              0.15f);
    mesh.Paint(kHull).Box({0, 0.55f, -6.45f}, {2.1f, 0.07f, 0.55f});
    for (const float x : {-1.05f, 1.05f})
        mesh.Paint(kMark).Box({x, 0.55f, -6.45f}, {0.07f, 0.38f, 0.55f});
}

/// A stub wing with a gun under it and a rocket pod at its tip.
void AddWing(MeshBuilder& half) {
    // The wing droops 6 degrees, which lowers its tip by about 0.16. The `Pop` must come before
    // the pod and gun, whose places are in the hull's own space.
    half.Paint(kHull).Push({0.62f, -0.12f, 0.35f}, Euler(0, 0, -6));
    half.Box({0.75f, 0, 0}, {1.5f, 0.12f, 0.95f}).Pop();
    // The pod, with the mouths of its tubes facing forward.
    const Vec3 pod{1.75f, -0.42f, 0.4f};
    half.Paint(kBelly).Box(pod + Vec3{0, 0.2f, 0}, {0.12f, 0.25f, 0.5f});
    half.Paint(kInk).Cylinder(pod - kForward * 0.75f, pod + kForward * 0.65f, 0.26f, 0.26f, 10);
    half.Paint(kMark).Cylinder(pod + kForward * 0.45f, pod + kForward * 0.6f, 0.27f, 0.27f, 10);
    // Six mouths on a circle of 0.15 lie 0.15 apart and are 0.12 wide, so they do not touch. They
    // stand 0.01 proud of the pod's front, or its end would hide them.
    for (int tube = 0; tube < 6; ++tube) {
        const float angle = Radians(60.0f * tube);
        const Vec3 mouth = pod + Vec3{std::cos(angle) * 0.15f, std::sin(angle) * 0.15f, 0.66f};
        half.Paint(kShade).Cylinder(mouth, mouth + kForward * 0.01f, 0.06f, 0.06f, 6);
    }
    // The gun: a drum and a cluster of barrels, which point where the gun mount aims at rest.
    const Vec3 muzzle = kRightMuzzle;
    half.Paint(kInk).Box(muzzle + Vec3{0, 0.33f, -1.05f}, {0.1f, 0.42f, 0.3f});
    half.Paint(kSlate).Cylinder(muzzle - kForward * 1.3f, muzzle - kForward * 0.75f, 0.17f, 0.17f,
                                8);
    // The barrels start 0.05 inside the drum, so no gap shows, and end level with the muzzle,
    // where `AddGun` puts the flame.
    for (int barrel = 0; barrel < 3; ++barrel) {
        const float angle = Radians(120.0f * barrel + 90);
        const Vec3 offset{std::cos(angle) * 0.06f, std::sin(angle) * 0.06f, 0};
        half.Paint(kSteel).Cylinder(muzzle + offset - kForward * 0.8f, muzzle + offset, 0.035f,
                                    0.035f, 5);
    }
}

void AddGear(MeshBuilder& half) {
    half.Paint(kInk).Cylinder({0.55f, -0.6f, 1.3f}, {0.75f, -1.05f, 1.3f}, 0.05f, 0.05f, 5);
    half.Paint(kRubber).Cylinder({0.7f, -1.1f, 1.3f}, {0.82f, -1.1f, 1.3f}, 0.14f, 0.14f, 8);
}

// The half has to be finished before it can be mirrored. Parts on the centre line go straight into
// the whole mesh; in the half they would be doubled.
MeshPtr HullMesh() {
    MeshBuilder half = Blank();
    AddWing(half);
    AddGear(half);
    MeshBuilder mesh = Blank();
    AddBothSides(mesh, *half.Finish());
    AddFuselage(mesh);
    AddEngines(mesh);
    AddTail(mesh);
    mesh.Paint(kInk).Cylinder({0, -0.15f, -5.4f}, {0, 0.3f, -5.1f}, 0.04f, 0.04f, 5);
    mesh.Paint(kRedLens).Ellipsoid({0, 2.28f, -7.55f}, Vec3{0.08f}, 5, 3);
    return mesh.Finish();
}

/// Two seats one behind the other, under a stepped canopy.
MeshPtr CanopyMesh() {
    // Kept apart from the hull because it is see-through and drawn as glass. The rear bubble tops
    // out at 1.23 and the front one at 0.97, which makes the step.
    MeshBuilder mesh;
    mesh.Paint(kSky.WithAlpha(0.5f)).Ellipsoid({0, 0.55f, 1.85f}, {0.48f, 0.42f, 0.8f}, 10, 5);
    mesh.Paint(kSky.WithAlpha(0.42f)).Ellipsoid({0, 0.78f, 0.85f}, {0.5f, 0.45f, 0.85f}, 10, 5);
    return mesh.Finish();
}

// A flat disc of radius 1 in the XZ plane: a strong band outside 0.86 and a faint fill within.
// Scaled to 6 m, the band would run from 5.16 to 6 m.
MeshPtr MarkerMesh() {
    constexpr int kSegments = 48;
    constexpr float kInner = 0.86f;
    MeshBuilder mesh;
    for (int i = 0; i < kSegments; ++i) {
        const float a = Radians(360.0f * i / kSegments);
        // Each segment ends at the angle where the next begins, 7.5 degrees on, so the ring closes
        // without gaps.
        const float b = Radians(360.0f * (i + 1) / kSegments);
        const Vec3 from{std::cos(a), 0, std::sin(a)};
        const Vec3 to{std::cos(b), 0, std::sin(b)};
        mesh.Paint(kSignalRed.WithAlpha(0.85f)).Quad(from * kInner, from, to, to * kInner);
        mesh.Paint(kSignalRed.WithAlpha(0.18f)).Triangle(Vec3{0}, from * kInner, to * kInner);
    }
    // A cross at the centre, where the rocket is aimed.
    for (const float yaw : {45.0f, 135.0f}) {
        mesh.Push(Vec3{0}, Euler(0, yaw, 0)).Paint(kSignalRed.WithAlpha(0.85f));
        mesh.Quad({-0.02f, 0, -0.22f}, {-0.02f, 0, 0.22f}, {0.02f, 0, 0.22f}, {0.02f, 0, -0.22f})
            .Pop();
    }
    return mesh.Finish();
}

}  // namespace

// The reference stays valid for the rest of the program, so callers may keep the meshes without
// building their own.
const GunshipMeshes& SharedGunshipMeshes() {
    static const GunshipMeshes meshes{
        .body = HullMesh(), .glass = CanopyMesh(), .marker = MarkerMesh()};
    return meshes;
}

}  // namespace content
