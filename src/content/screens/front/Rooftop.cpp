/*
 * Builds the menu's three-dimensional set: light and camera, a painted city far behind, a roof
 * terrace and a turntable. The terrace pieces append to two shared meshes, one lit and one
 * glowing, so that the whole terrace takes two renderers. The turntable is a separate object
 * because it has to turn while the terrace stands still. Positions are in the scene's own units
 * around the turntable at the origin, and many of them depend on each other, as with the wires
 * that hang from the water tower.
 */
#include "content/screens/front/Rooftop.h"

#include "content/art/MeshBuilder.h"
#include "content/screens/front/Skyline.h"
#include "content/screens/theme/Theme.h"
#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using Shading = MeshBuilder::Shading;

// The backcloth is placed relative to this point, so moving the camera moves the city with it. The
// eye stands beyond the near edge of the roof at -3.4, which is why just the far edge has a
// parapet.
constexpr Vec3 kEye{-1.15f, 1.4f, -4.7f};
constexpr float kRoofEdge = 3.4f;
constexpr float kRoofHalfWidth = 11;

void BuildFloor(MeshBuilder& mesh) {
    constexpr float kTile = 0.8f;
    constexpr float kJoint = 0.015f;
    // A fixed seed gives the tiles the same shades on every run.
    RandomGenerator random{5};
    // The slab's top lies at -0.01, just below the tiles at 0. It shows through the joints as dark
    // lines, and the distance keeps the two surfaces from flickering.
    mesh.Paint(Color::Hex(0x2B2C55)).Box({0, -0.11f, 0}, {2 * kRoofHalfWidth, 0.2f, 2 * kRoofEdge});
    for (float z = kRoofEdge - kTile; z > -kRoofEdge; z -= kTile) {
        for (float x = -kRoofHalfWidth; x < kRoofHalfWidth; x += kTile) {
            // The light gathers round the turntable.
            const float glow = InverseLerp(4.2f, 0.6f, Length(Vec2{x, z} + kTile / 2));
            // The glow is 1 at 0.6 from the centre and 0 at 4.2. Squaring makes it fall off
            // faster: a tile 2.4 away has 0.5, and takes 0.25 of the warm colour. The square
            // relies on values that stop at 0, since a negative one would brighten the far tiles
            // again.
            mesh.Paint(Lerp(Color::Hex(0x3A3C6E), Color::Hex(0x9C7488), glow * glow)
                           .Shaded(random.Float(0.96f, 1.04f)));
            const float side = kTile - kJoint;
            // The corners run clockwise as seen from above, which turns the tile's face upwards.
            // The backcloth's quad follows the same order as seen from the camera.
            mesh.Quad({x, 0, z}, {x, 0, z + side}, {x + side, 0, z + side}, {x + side, 0, z});
        }
    }
}

void BuildParapet(MeshBuilder& mesh) {
    constexpr float kRail = 0.78f;
    mesh.Paint(Color::Hex(0x5A4A7E)).Box({0, 0.14f, kRoofEdge}, {2 * kRoofHalfWidth, 0.28f, 0.3f});
    mesh.Paint(Color::Hex(0x9A86AC))
        .BevelledBox({0, 0.31f, kRoofEdge}, {2 * kRoofHalfWidth, 0.08f, 0.42f}, 0.02f);
    mesh.Paint(palette::kNavy);
    mesh.Cylinder({-kRoofHalfWidth, kRail, kRoofEdge}, {kRoofHalfWidth, kRail, kRoofEdge}, 0.025f,
                  0.025f, 6);
    // The posts start at 0.3, inside the coping that spans 0.27 to 0.35, so no gap shows at their
    // feet.
    for (float x = -kRoofHalfWidth; x < kRoofHalfWidth; x += 0.8f)
        mesh.Cylinder({x, 0.3f, kRoofEdge}, {x, kRail, kRoofEdge}, 0.016f, 0.016f, 6);
}

void BuildPlanter(MeshBuilder& mesh, Vec3 place, float size) {
    // Everything up to the last Pop is in the planter's own measures, and `size` scales pot and
    // leaves together.
    mesh.Push(place, kNoRotation, Vec3{size});
    mesh.Paint(palette::kTerracotta)
        .Lathe(
            {{0.2f, 0}, {0.28f, 0.42f}, {0.32f, 0.42f}, {0.32f, 0.5f}, {0.26f, 0.5f}, {0, 0.46f}},
            10, Shading::Flat);
    for (int leaf = 0; leaf < 15; ++leaf) {
        // Turning by 137.5 degrees, the golden angle, keeps leaves from lining up above each
        // other. The tilt grows from 8 degrees for the first leaf to 55.6 for the fifteenth, so
        // the later leaves, which are also shorter, spread outwards.
        mesh.Push({0, 0.44f, 0}, Euler(8 + 3.4f * leaf, 137.5f * leaf, 0));
        mesh.Paint(leaf % 2 ? palette::kLeaf : palette::kPine)
            .Ellipsoid({0, 0.42f, 0}, {0.085f, 0.48f - 0.008f * leaf, 0.02f}, 4, 4, Shading::Flat)
            .Pop();
    }
    mesh.Pop();
}

void BuildWaterTower(MeshBuilder& mesh, Vec3 place) {
    constexpr float kDeck = 1.25f;
    constexpr Vec3 kLegs[] = {
        {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    mesh.Push(place, Euler(0, 20, 0)).Paint(palette::kNavy);
    for (int i = 0; i < 4; ++i) {
        const Vec3 top = kLegs[i] * 0.85f + kUp * kDeck;
        mesh.Cylinder(kLegs[i], top, 0.04f, 0.04f, 6);
        // Steps of 1 and 3 round the four legs reach both neighbours, and 3 stands for one back
        // without a negative index. Each side thus gets two braces that cross.
        for (const int other : {1, 3})
            mesh.Cylinder(kLegs[(i + other) % 4] + kUp * 0.15f, top, 0.014f, 0.014f, 4);
    }
    mesh.Lathe({{0.74f, kDeck - 0.02f}, {0.74f, kDeck + 0.07f}}, 14, Shading::Flat);
    // The hoops have a radius of 0.655 against the barrel's 0.64, so they stand out from the
    // timber instead of sharing its surface.
    for (const float hoop : {0.25f, 0.6f, 0.95f})
        mesh.Lathe({{0.655f, kDeck + hoop}, {0.655f, kDeck + hoop + 0.04f}}, 14, Shading::Flat);
    mesh.Paint(palette::kTimber).Lathe({{0.64f, kDeck}, {0.64f, kDeck + 1.15f}}, 14, Shading::Flat);
    mesh.Paint(palette::kTeal)
        .Lathe({{0.76f, kDeck + 1.14f}, {0, kDeck + 1.6f}}, 14, Shading::Flat);
    mesh.Pop();
}

void BuildCrates(MeshBuilder& mesh, Vec3 place) {
    const auto crate = [&](Vec3 centre, Vec3 size, float yaw, Color color) {
        mesh.Push(place + centre, Euler(0, yaw, 0))
            .Paint(color)
            .BevelledBox({0, 0, 0}, size, 0.025f)
            .Paint(palette::kInk);
        // The straps are 0.01 larger than the crate in height and depth, which keeps them visible
        // on its faces.
        for (const float side : {-0.3f, 0.3f})
            mesh.Box({side * size.x, 0, 0}, {0.04f, size.y + 0.01f, size.z + 0.01f});
        mesh.Pop();
    };
    crate({0, 0.21f, 0}, {0.85f, 0.42f, 0.5f}, 14, palette::kTeal);
    // The lower crate ends at 0.42, and this one starts there: 0.57 - 0.15 = 0.42. A new height
    // for either moves the upper centre.
    crate({0.05f, 0.57f, 0}, {0.55f, 0.3f, 0.38f}, -10, palette::kOrange);
}

/// A sagging wire, whose bulbs go into `lights`.
void BuildFestoon(MeshBuilder& mesh, MeshBuilder& lights, Vec3 from, Vec3 to, float sag) {
    constexpr Color kBulbs[] = {palette::kLampGlow, Color::Hex(0xFFB08A), Color::Hex(0xFFF3C8)};
    // Spans are about 0.4 long. A wire of 3.68 gets 9 spans and 8 bulbs, as the ends carry none.
    // Ends closer than 0.2 round to no spans, and then nothing is drawn and nothing is divided by
    // zero.
    const int count = RoundToInt(Distance(from, to) / 0.4f);
    const auto along = [&](int i) {
        const float t = static_cast<float>(i) / count;
        // A parabola that is 0 at both ends and equals `sag` in the middle: at t = 0.5 the factor
        // is 4 * 0.5 * 0.5 = 1.
        return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t));
    };
    for (int i = 1; i <= count; ++i) {
        mesh.Paint(palette::kInk).Cylinder(along(i - 1), along(i), 0.007f, 0.007f, 4);
        if (i < count)
            lights.Paint(kBulbs[i % 3])
                .Ellipsoid(along(i) - kUp * 0.045f, {0.035f, 0.045f, 0.035f}, 8, 5);
    }
}

void AddTerrace(Scene& scene) {
    MeshBuilder mesh;
    MeshBuilder lights;
    BuildFloor(mesh);
    BuildParapet(mesh);
    BuildWaterTower(mesh, {2.45f, 0, 2.5f});
    BuildCrates(mesh, {1.45f, 0, 1.0f});
    BuildPlanter(mesh, {-1.15f, 0, 2.7f}, 0.85f);
    BuildPlanter(mesh, {2.35f, 0, 0.1f}, 1.05f);
    BuildPlanter(mesh, {-6, 0, 2.2f}, 1.1f);
    // Both wires start at the eaves of the water tower, 2.4 up and on either side of its axis, so
    // they have to move along with it.
    BuildFestoon(mesh, lights, {1.8f, 2.4f, 2.3f}, {-1.4f, 4.2f, 2.6f}, 0.6f);
    BuildFestoon(mesh, lights, {3.1f, 2.4f, 2.3f}, {7, 3.4f, 2.2f}, 0.5f);
    // The glowing ring fills the gap between the plinth, which ends at 0.075, and the turntable,
    // which starts at 0.115.
    lights.Paint(theme::kAccent).Lathe({{0.93f, 0.075f}, {0.93f, 0.115f}}, 48);
    mesh.Paint(palette::kNavy).Cylinder({0, 0, 0}, kUp * 0.075f, 1.02f, 0.98f, 48);
    scene.Add("Terrace").Add<MeshRenderer>(mesh.Finish(), MakeMaterial({}));
    scene.Add("Lights")
        .Add<MeshRenderer>(lights.Finish(), MakeMaterial({.lit = false}))
        .castsShadows = false;
}

void AddBackcloth(Scene& scene) {
    constexpr float kDistance = 100;
    constexpr Vec2 kSize{164, 82};
    constexpr float kShoreBelowEye = 8;
    // The picture's shore ends up 8 below the eye at a distance of 100, about 4.6 degrees down.
    // With the camera tilted by 3.8 degrees, the waterline lies slightly below the middle of the
    // view. The lower edge is at 1.4 - 8 - 0.2 * 82 = -23.
    const Vec3 low =
        kEye + Vec3{-kSize.x / 2, -kShoreBelowEye - kSkylineShore * kSize.y, kDistance};
    MeshBuilder mesh;
    mesh.Quad(low, low + kUp * kSize.y, low + Vec3{kSize, 0}, low + kRight * kSize.x);
    // Neither light nor fog may touch the picture, whose dusk colours are already painted in.
    const MaterialPtr paint =
        MakeMaterial({.texture = SkylinePicture(), .lit = false, .fogged = false});
    scene.Add("Backcloth").Add<MeshRenderer>(mesh.Finish(), paint).castsShadows = false;
}

void AddLightAndCamera(Scene& scene) {
    // These values belong to the current environment and not to an object of the scene.
    Environment& air = Environment::Current();
    air.skyLight = {0.70f, 0.66f, 0.84f};
    air.groundLight = {0.52f, 0.44f, 0.58f};
    air.sunShare = 0.55f;
    air.hazeColor = palette::kPlum;
    air.hazeDistance = 900;
    air.fog = false;
    scene.Add("Key light", {0, 0, 0}, Euler(28, -38, 0)).Add<Light>(Light::Kind::Sun).color =
        Color::Hex(0xFFDCAE);

    Object& eye = scene.Add("Camera", kEye, Euler(3.8f, 0, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;
    // Leaves out the layer of the shop's showroom, which is meant for the shop's own camera.
    camera.cullingMask = ~MaskOf(layers::kShowroom);
    camera.background = theme::kPanel;
    eye.Add<SoundListener>();
}

Object& AddTurntable(Scene& scene) {
    constexpr float kRadius = 0.9f;
    MeshBuilder mesh;
    constexpr float kDialHeight = kTurntableHeight - 0.02f;
    mesh.Paint(theme::kEdge)
        .Cylinder(kUp * 0.115f, kUp * kDialHeight, kRadius + 0.05f, kRadius + 0.02f, 48);
    mesh.Paint(palette::kCream)
        .Cylinder(kUp * kDialHeight, kUp * kTurntableHeight, 0.62f, 0.6f, 48);
    // The points of a compass.
    for (int point = 0; point < 8; ++point) {
        // The points lie 0.008 above the dial but below the cream disc's top. Their bases at 0.6
        // disappear under its rim, and the longest tip, at 0.87, stays inside the dial's 0.92.
        const float y = kDialHeight + 0.008f;
        mesh.Push({0, 0, 0}, Euler(0, 45.0f * point, 0))
            .Paint(point % 2 ? palette::kCream : theme::kAccent);
        mesh.Triangle({-0.1f, y, 0.6f}, {0, y, point % 2 ? 0.76f : 0.87f}, {0.1f, y, 0.6f}).Pop();
    }
    // A yaw of 205 degrees looks back towards the camera, which lies at about 194 as seen from
    // here. The difference shows the hero turned slightly aside.
    Object& turntable = scene.Add("Turntable", {0, 0, 0}, Euler(0, 205, 0));
    turntable.Add<MeshRenderer>(mesh.Finish(), MakeMaterial({}));
    return turntable;
}

}  // namespace

Object& AddRooftop(Scene& scene) {
    AddLightAndCamera(scene);
    AddBackcloth(scene);
    AddTerrace(scene);
    return AddTurntable(scene);
}

}  // namespace content
