/*
 * Lays out a gang's hangout round a burning drum, with its furniture, its fence and the graffiti
 * on it. Yard gathers the visible pieces into one mesh and gives each piece a box collider of its
 * own as it goes. Show must come last, because it finishes the mesh. The mesh and the graffiti are
 * made for the first hangout and shared by later ones, while colliders and fire are added to each.
 */
#include "content/city/life/Hangout.h"

#include "content/art/Palette.h"
#include "content/city/life/Fixtures.h"
#include "content/effects/Effects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using namespace palette;
using Shading = MeshBuilder::Shading;

// Also the height at which BuildHangout lights the fire, so the flames stay on the rim when the
// drum changes.
constexpr float kDrumHeight = 0.95f;
constexpr Vec2 kFenceSize{4.4f, 2.2f};
// The middle of the panel, not its foot: half the fence's height up, and behind the fire.
constexpr Vec3 kFence{0, kFenceSize.y / 2, -4.2f};

/// Models the pieces into one mesh, and makes each solid.
class Yard {
public:
    explicit Yard(Object& root) : root(root) {}

    void Drum(Vec3 foot, Color paint) {
        mesh.Push(foot).Paint(paint);
        // Points are radius and height. The outline climbs the wall and turns in over the rim from
        // 0.33 to 0.29; the dark lathe below goes on from there and sinks 0.1 towards the middle.
        mesh.Lathe({{0.33f, 0}, {0.33f, kDrumHeight}, {0.29f, kDrumHeight}}, 10, Shading::Flat);
        mesh.Paint(kInk).Lathe({{0.29f, kDrumHeight}, {0, kDrumHeight - 0.1f}}, 10, Shading::Flat);
        for (const float y : {0.3f, 0.62f}) {
            mesh.Paint(paint.Shaded(0.7f));
            mesh.Lathe({{0.33f, y - 0.04f}, {0.36f, y}, {0.33f, y + 0.04f}}, 10, Shading::Flat);
        }
        mesh.Pop();
        // A square box stands in for the round drum: its sides lie 0.3 from the middle, a little
        // inside the radius of 0.33, and its corners reach a little beyond it.
        Solid(foot, 0, {0.6f, kDrumHeight, 0.6f});
    }

    void Crate(Vec3 foot, float yaw, float size) {
        // The scale lets the crate be modelled as a cube of side 1, and the lift by half its size
        // puts its bottom at `foot`.
        mesh.Push(foot + kUp * (size / 2), Euler(0, yaw, 0), Vec3{size});
        mesh.Paint(kTimber.Shaded(1.25f)).Box(Vec3{0}, Vec3{0.94f}).Paint(kTimber.Shaded(0.9f));
        // Each pair of a and b gives one beam along each axis, four pairs times three for the
        // twelve edges. The upright beams take the full length of 1 and the others fit between
        // them: 1 - 2 * 0.12 = 0.76.
        for (const float a : {-0.44f, 0.44f}) {
            for (const float b : {-0.44f, 0.44f}) {
                mesh.Box({a, 0, b}, {0.12f, 1, 0.12f});
                mesh.Box({0, a, b}, {0.76f, 0.12f, 0.12f}).Box({a, b, 0}, {0.12f, 0.12f, 0.76f});
            }
        }
        mesh.Pop();
        Solid(foot, yaw, Vec3{size});
    }

    void Sofa(Vec3 foot, float yaw) {
        mesh.Push(foot, Euler(0, yaw, 0)).Paint(kTerracotta.Shaded(0.85f));
        mesh.BevelledBox({0, 0.2f, 0}, {2, 0.34f, 0.85f}, 0.05f);
        mesh.BevelledBox({0, 0.6f, -0.34f}, {2, 0.7f, 0.24f}, 0.08f);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Paint(kTerracotta.Shaded(0.85f))
                .BevelledBox({side, 0.36f, 0}, {0.26f, 0.64f, 0.9f}, 0.08f);
            mesh.Paint(kTerracotta)
                .BevelledBox({side * 0.44f, 0.44f, 0.1f}, {0.85f, 0.18f, 0.7f}, 0.06f);
        }
        mesh.Pop();
        Solid(foot, yaw, {2.2f, 0.7f, 0.9f});
    }

    void Tyres(Vec3 foot, int count) {
        constexpr float kWidth = 0.24f;
        // Every second tyre sits 0.07 to the side, so that the stack looks thrown together. The
        // collider ignores the shift; four tyres make it 0.96 high.
        for (int i = 0; i < count; ++i) {
            mesh.Push(foot + Vec3{i % 2 * 0.07f, i * kWidth, 0}).Paint(kSlate.Shaded(0.8f));
            // The outline isn't closed: the underside is left out, as it rests on the ground or on
            // the tyre below.
            mesh.Lathe({{0.34f, 0},
                        {0.42f, 0.06f},
                        {0.42f, 0.18f},
                        {0.34f, kWidth},
                        {0.22f, kWidth},
                        {0.2f, 0}},
                       10, Shading::Flat);
            mesh.Pop();
        }
        Solid(foot, 0, {0.75f, count * kWidth, 0.75f});
    }

    void Fence() {
        mesh.Paint(kSlate).Box(kFence, {kFenceSize, 0.08f}).Paint(kBark);
        for (const float side : {-1.0f, 1.0f})
            mesh.Box(kFence + Vec3{side * kFenceSize.x / 2, 0.1f, 0}, {0.16f, 2.4f, 0.2f});
        for (const float y : {-0.7f, 0.7f})
            mesh.Box(kFence + Vec3{0, y, -0.08f}, {kFenceSize.x, 0.14f, 0.08f});
        // Solid wants the point on the ground and raises the box itself, while kFence is the
        // panel's middle.
        Solid(Level(kFence), 0, {kFenceSize, 0.2f});
    }

    /// Every hangout is laid out alike, so all of them show the first one's mesh.
    void Show() {
        // Later yards still model their pieces, as the same calls add the colliders, but their own
        // meshes go unused. A layout that varied between hangouts would show the first one's
        // pieces over different colliders.
        static const MeshPtr shared = mesh.Finish();
        ShowFixture(root, shared);
    }

private:
    // Each box gets a child of its own, so that it can be turned by its piece's yaw.
    void Solid(Vec3 foot, float yaw, Vec3 size) {
        root.AddChild("Solid", foot, Euler(0, yaw, 0)).Add<BoxCollider>(size, kUp * (size.y / 2));
    }

    Object& root;
    MeshBuilder mesh;
};

TexturePtr PaintGraffiti() {
    Painter painter{{512, 256}, kSlate};
    // The boards come before the turn below, so they stay upright while the graffiti slants across
    // them.
    for (float x = 0; x < 512; x += 32) painter.Box({x, 0}, {11, 256}).Fill(kSlate.Shaded(0.8f));
    painter.Translate({256, 122}).Rotate(5);
    painter.Ellipse({0, 0}, {250, 110})
        .Fill(Brush::Radial({0, 0}, 250, kPlum, kPlum.WithAlpha(0.1f)));
    // Paint runs down from the letters. The remainder makes the lengths uneven: at x 64 it is 264
    // mod 37 = 5 and the run ends at -67, at x 150 it is 17 and the run ends at -79. Adding 200
    // keeps the remainder positive.
    for (const float x : {-170.0f, -96.0f, -20.0f, 64.0f, 150.0f})
        painter.Polyline({{x, -20}, {x, -62 - std::fmod(x + 200, 37.0f)}}).Stroke(kMint, 5);
    // The broad ink goes first; the fill then covers its inner half and leaves an outline.
    painter.Letters("OUR TURF", {0, -6}, 84).Stroke(kInk, 18);
    painter.Letters("OUR TURF", {0, -6}, 84).Fill(Brush::Linear({0, -40}, kMint, {0, 30}, kChalk));
    painter.Polyline({{-150, 62}, {-90, 92}, {-70, 60}, {-5, 94}, {15, 62}, {80, 92}, {150, 66}})
        .Stroke(kOrange, 9);
    return painter.Finish();
}

void BuildHangout(Object& root) {
    Yard yard{root};
    yard.Drum({0, 0, 0}, kBrick);
    yard.Drum({-3.1f, 0, -3.8f}, kTeal);
    yard.Sofa({-3.3f, 0, -1.6f}, 62);
    yard.Crate({3.3f, 0, -3.2f}, 12, 1.1f);
    // Its foot is at 1.1, the size of the crate below, so it stands right on top.
    yard.Crate({3.3f, 1.1f, -3.2f}, 40, 0.7f);
    yard.Crate({4.1f, 0, -2.1f}, -20, 0.8f);
    yard.Tyres({-3.9f, 0, -3.3f}, 4);
    yard.Tyres({1.9f, 0, -3.5f}, 2);
    yard.Fence();
    yard.Show();

    static const TexturePtr graffiti = PaintGraffiti();
    // Turned round to be read from the fire's side. The turn also flips the offset: -0.06 here is
    // 0.06 towards the fire, 0.02 clear of the panel's face.
    AddSign(root.AddChild("Graffiti", kFence, Euler(0, 180, 0)), {0, 0, -0.06f}, kFenceSize,
            graffiti);
    AddFire(root, kUp * kDrumHeight, 0.4f);
}

}  // namespace

Recipe Hangout() {
    return {"Hangout", BuildHangout};
}

}  // namespace content
