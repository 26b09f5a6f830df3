/*
 * Models an airship, a plane with a banner and a skein of gulls, and enters them in one ShitInAir
 * component that holds a ring of eight points for them all. Each craft is a single mesh with its
 * nose along +z, and moving or differently textured parts are child objects. The wheeling gulls
 * take no part in this: they are four copies of one flock, each turning about its own spot.
 */
#include "content/city/sky/Aircraft.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "game/world/motion/Rotate.h"
#include "game/world/motion/ShitInAir.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using namespace palette;

constexpr int kRoutePoints = 8;
// Neighbouring points are 551 m apart, and a straight line between them passes 665 m from the
// middle of the city.
constexpr float kRouteRadius = 720;
/// Clear of every roof.
constexpr float kRouteHeight = 125;

/// Lays a lathed shape along +z.
const Quat kNoseForward = Euler(90, 0, 0);

Object& AddAircraftPart(Object& parent, std::string name, Vec3 position, MeshPtr mesh,
                        const MaterialPtr& material) {
    Object& object = parent.AddChild(std::move(name), position);
    object.Add<MeshRenderer>(std::move(mesh), material).castsShadows = false;
    return object;
}

// Both blades are one thin box through the hub, so it has to turn about z, the way the craft
// faces. A span of 3 makes it 3 wide and 0.33 high.
void AddPropeller(Object& craft, Vec3 position, float span, const MaterialPtr& paint) {
    const MeshPtr blades =
        MeshBuilder{}.Paint(kSlate).Box(Vec3{0}, {span, span / 9, 0.1f}).Finish();
    auto& spin = AddAircraftPart(craft, "Propeller", position, blades, paint).Add<Rotate>();
    spin.rotation = Rotation::z;
    spin.speed = 1.1f;
}

Object& AddAirship(Object& parent, const MaterialPtr& paint) {
    MeshBuilder builder;
    // The first push stays on for the whole airship and lifts it 22 m above its object. On a route
    // at 125 m it flies at 147 m, while the plane keeps to 125 m and the skein, lowered by 20 m,
    // to 105 m.
    builder.Push(kUp * 22.0f).Push(Vec3{0}, kNoseForward);
    // Each point is a radius and a place along the hull. A stripe starts on the point where the
    // last one ended, so the colours meet without a gap.
    builder.Paint(kChalk).Lathe({{0, -24}, {3.4f, -18}, {6, -9}, {6.6f, -3}}, 12);
    builder.Paint(kCoral).Lathe({{6.6f, -3}, {6.8f, 4}}, 12);
    builder.Paint(kChalk).Lathe({{6.8f, 4}, {6.2f, 11}, {4.2f, 17}}, 12);
    builder.Paint(kCoral).Lathe({{4.2f, 17}, {2.2f, 19.8f}, {0, 21}}, 12).Pop();
    // The outline reaches 7.5 m to both sides of the hull, so two of them at right angles make
    // four fins.
    for (float roll : {0.0f, 90.0f}) {
        builder.Paint(kTeal).Push(Vec3{0}, Euler(0, 0, roll));
        builder.Extrude({{-12, 0}, {-17, 7.5f}, {-22, 7.5f}, {-22, -7.5f}, {-17, -7.5f}}, 0.4f)
            .Pop();
    }
    builder.Paint(kTeal).BevelledBox({0, -7.6f, 2}, {3, 2.8f, 9}, 0.7f);
    builder.Paint(kLampGlow).Box({0, -7.6f, 2.5f}, {3.1f, 0.9f, 6});
    Object& airship = AddAircraftPart(parent, "Airship", Vec3{0}, builder.Finish(), paint);
    // A child does not get the builder's lift, so its height is given in full: 14 m, near the
    // gondola's middle at 22 - 7.6 = 14.4 m. The gondola ends at z = -2.5, just ahead of the
    // blades.
    AddPropeller(airship, {0, 14, -3}, 3.4f, paint);
    return airship;
}

TexturePtr BannerPicture() {
    Painter painter{{256, 64}, kChalk};
    painter.Letters("CORVANE", {128, 32}, 48).Fill(kSignalRed);
    return painter.Finish();
}

Object& AddPlane(Object& parent, const MaterialPtr& paint) {
    MeshBuilder builder;
    builder.Paint(kCabYellow).Push(Vec3{0}, kNoseForward);
    builder.Lathe({{0.2f, -5}, {0.9f, 0}, {0.95f, 2.4f}, {0.5f, 3.4f}}, 8).Pop();
    builder.Paint(kGlass).Ellipsoid({0, 0.75f, 0.3f}, {0.6f, 0.6f, 1.2f}, 6, 4);
    builder.Paint(kSignalRed).BevelledBox({0, -0.3f, 1}, {12, 0.3f, 2}, 0.12f);
    builder.Box({0, 0.1f, -4.4f}, {4, 0.15f, 1.1f});
    builder.Extrude({{-3.2f, 0}, {-4.4f, 2}, {-5.1f, 2}, {-5, 0}}, 0.15f);
    // The tow line runs from the tail at z = -5 to z = -13, where the banner begins: that is 24 m
    // long with its middle at -25.
    builder.Paint(kSlate).Box({0, 0, -9}, {0.08f, 0.08f, 8});
    Object& plane = AddAircraftPart(parent, "Plane", Vec3{0}, builder.Finish(), paint);
    AddPropeller(plane, {0, 0, 3.5f}, 3, paint);

    // One quad for each side. A single two-sided one would show its letters mirrored from behind.
    for (float yaw : {-90.0f, 90.0f}) {
        builder.Paint(kWhite).Push(Vec3{0}, Euler(0, yaw, 0));
        builder.Quad({-12, -3, 0}, {-12, 3, 0}, {12, 3, 0}, {12, -3, 0}).Pop();
    }
    static const TexturePtr banner = BannerPicture();
    AddAircraftPart(plane, "Banner", {0, 0, -25}, builder.Finish(),
                    MakeMaterial({.texture = banner}));
    return plane;
}

void AddGull(MeshBuilder& builder, Vec3 position, Quat rotation) {
    builder.Push(position, rotation).Paint(kWhite).Ellipsoid(Vec3{0}, {0.16f, 0.14f, 0.6f}, 4, 3);
    // The wings mirror each other, so their corners run in opposite directions. The feathers'
    // material is two-sided, or one wing would be missing from above and the other from below.
    for (float hand : {-1.0f, 1.0f}) {
        const Vec3 wrist{hand * 0.7f, 0.3f, 0.25f};
        const Vec3 heel{hand * 0.65f, 0.24f, -0.15f};
        builder.Paint(kWhite).Quad({0, 0, -0.2f}, {0, 0, 0.25f}, wrist, heel);
        builder.Paint(kSteel).Triangle(heel, wrist, {hand * 1.5f, 0.1f, -0.25f});
    }
    builder.Pop();
}

Object& AddSkein(Object& parent, const MaterialPtr& feathers) {
    MeshBuilder builder;
    builder.Push(kUp * -20.0f, kNoRotation, Vec3{1.6f});
    // Nine gulls in a V. The outermost are 4 * 2.6 = 10.4 to the side and 9.6 behind the leader,
    // which the scale of 1.6 makes 16.6 m and 15.4 m.
    for (int place = -4; place <= 4; ++place) {
        AddGull(builder, Vec3{place * 2.6f, 0, std::abs(place) * -2.4f}, Euler(0, 0, place * 4.0f));
    }
    return AddAircraftPart(parent, "Gulls", Vec3{0}, builder.Finish(), feathers);
}

/// A few gulls that wheel over one spot for ever.
void AddWheelingGulls(Object& parent, const MaterialPtr& feathers) {
    constexpr Vec3 kHaunts[]{{60, 22, -450}, {470, 34, -40}, {-100, 24, 440}, {-430, 22, 0}};
    // The fixed seed gives the same flock each time.
    RandomGenerator random(2);
    MeshBuilder builder;
    for (float yaw : {0.0f, 50.0f, 140.0f, 200.0f, 290.0f}) {
        builder.Push(Vec3{0}, Euler(0, yaw, 0));
        // Set off to the side of the axis while facing +z, each gull points along the circle that
        // it is carried round, and banks by 18 degrees.
        AddGull(builder, {-random.Float(12, 26), random.Float(-5, 5), 0}, Euler(0, 0, -18));
        builder.Pop();
    }
    const MeshPtr flock = builder.Finish();
    for (Vec3 haunt : kHaunts) {
        auto& wheel = AddAircraftPart(parent, "Wheeling gulls", haunt, flock, feathers)
                          .Add<Corvane::Rotate>();
        wheel.rotateAxe = Corvane::RotateAxe::Y;
        wheel.speed = 2;
    }
}

}  // namespace

void BuildAircraft(Scene& scene) {
    Object& root = scene.Add("Aircraft");
    const MaterialPtr paint = MakeMaterial({});
    const MaterialPtr feathers = MakeMaterial({.twoSided = true});
    AddWheelingGulls(root, feathers);

    auto& flights = root.Add<Corvane::ShitInAir>();
    for (int i = 0; i < kRoutePoints; ++i) {
        // One point every 45 degrees, starting at z = 720.
        const Quat heading = Euler(0, 360.0f * i / kRoutePoints, 0);
        flights.points.push_back(
            root.AddChild("Point", heading * Vec3{0, kRouteHeight, kRouteRadius}));
    }
    const auto enlist = [&](Object& craft, float metresPerSecond) {
        // The craft are built at the root's origin, so they would hang over the middle of the city
        // if they were active before a flight.
        craft.SetActive(false);
        // The speed goes in as a hundredth of the metres per second: 32 becomes 0.32.
        flights.objs.push_back({.obj = craft, .speed = metresPerSecond / 100, .rotate = true});
    };
    enlist(AddAirship(root, paint), 9);
    enlist(AddPlane(root, paint), 32);
    enlist(AddSkein(root, feathers), 14);
}

}  // namespace content
