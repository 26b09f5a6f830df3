// What the player steers by. Their outlines are part of the skyline.

#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

/// A square stone tower with bands, and a clock on every side.
void AddBelfry(const Mason& mason, float half, float top, Color stone) {
    // `half` is half the width of the square plan, which is centred on the frame's origin. Some
    // details measure down from `top` and others up from the ground: at a `top` of 13 both bands
    // would land at 4.5.
    const Rect plan = RectAround(Vec2{0}, Vec2{2 * half});
    mason.Solid({-half, 0, -half}, {half, top, half});
    mason.Walls(plan, 0, top, {tiles::kMasonry, stone});
    mason.Floor(plan, top, kStone);
    AddCornice(mason, plan, top, 0.6f, kChalk);
    for (float y : {4.5f, top - 8.5f}) {
        mason.Near().Box({-half - 0.2f, y, -half - 0.2f}, {half + 0.2f, y + 0.6f, half + 0.2f},
                         kChalk);
    }
    for (float yaw = 0; yaw < 360; yaw += 90) {
        // The turn comes before the shift, so -z is the outward side of whichever wall is being
        // dressed.
        const Mason side = mason.At(Vec3{0}, yaw).At({0, 0, -half - 0.12f});
        side.Sign({0, top - 4.4f, 0}, Vec2{half * 1.3f}, tiles::kClockFace);
        // With a top of 28 the windows centre on 8.5 and 14.5. The next, 20.5, fails the test
        // against 18, which leaves room for the band at 19.5 and the clock face from about 20.7 to
        // 26.5.
        for (float y = 8.5f; y < top - 10; y += 6)
            side.Near().Sign({0, y, 0}, {1.8f, 3.4f}, tiles::kStainedGlass);
    }
    mason.Near().Sign({0, 1.9f, -half - kProud}, {2.8f, 3.6f}, tiles::kDoor);
}

// Zero degrees is the top of the wheel and angles grow towards +x: 90 degrees at radius 22 gives
// {22, 0, z}.
Vec3 OnWheel(float degrees, float radius, float z) {
    return {radius * std::sin(Radians(degrees)), radius * std::cos(Radians(degrees)), z};
}

// The frame's origin is the point that the car hangs from, so the whole profile lies below it,
// from -3.4 to -0.2.
void AddGondola(const Mason& mason, Color color) {
    mason.Lathe(6, {{0, -3.4f, color},
                    {1.3f, -3.2f, color},
                    {1.6f, -2.2f, {tiles::kLampGlass, kGlassHigh}},
                    {1.5f, -1.2f, color},
                    {1.8f, -1.15f, color},
                    {0, -0.2f}});
}

}  // namespace

// The tower takes the front 9 of the depth and the nave the rest, so that they meet without
// overlapping. With `site.d` at 20, `naveHalf` is 15.5: the nave runs from z = -11 to 20 and the
// tower from -20 to -11.
void RaiseChurch(Site& site) {
    constexpr float kTowerHalf = 4.5f;
    constexpr float kTowerTop = 28;
    const float w = site.w;
    const float naveHalf = site.d - kTowerHalf;
    const Skin stone{tiles::kMasonry, kCream};
    // A quarter turn lays the local x along the depth of the site, because `AddGableRoof` runs its
    // ridge along x.
    const Mason nave = site.mason.Far().At({0, 0, kTowerHalf}, 90);
    nave.Solid({-naveHalf, 0, -w}, {naveHalf, site.top, w});
    nave.Walls({{-naveHalf, -w}, {naveHalf, w}}, 0, site.top, stone);
    AddGableRoof(nave, naveHalf, w, {site.top, {tiles::kRoofTiles, kRoofs.back()}}, stone);
    for (float yaw : {0.0f, 180.0f}) {
        const Mason flank = nave.Near().At(Vec3{0}, yaw).At({0, 0, -w});
        // Five windows centre on -13 to 13, each followed by a pillar half a step, 3.25, further
        // on. These positions do not follow `naveHalf`; the last pillar ends at 16.65.
        for (float x = -13; x < 14; x += 6.5f) {
            flank.Sign({x, 6.5f, -kProud}, {2.8f, 6.5f}, tiles::kStainedGlass);
            flank.Box({x + 2.85f, 0, -0.3f}, {x + 3.65f, site.top - 1, 0}, kChalk);
        }
    }
    const Mason tower = site.mason.Far().At({0, 0, kTowerHalf - site.d});
    AddBelfry(tower, kTowerHalf, kTowerTop, kCream);
    const Skin slates{tiles::kRoofTiles, kRoofs.back()};
    // The tower and its hull take the same spire, so a change to the profile reaches both.
    for (const Mason& shape : {tower, tower.Hull()}) {
        shape.Lathe(8, {{3.5f, kTowerTop, slates},
                        {2, kTowerTop + 8, slates},
                        {0.15f, kTowerTop + 19, kYellow},
                        {0, kTowerTop + 22}});
    }
}

void RaiseClockTower(Site& site) {
    const Mason mason = site.mason.Far();
    AddBelfry(mason, site.w, site.top, Color::Hex(0xF5BE92));
    const Mason roof = mason.At(kUp * site.top);
    // The drum covers only the lantern, up to 4 above the roof. The dome and the spire go on to 14
    // without one.
    roof.SolidDrum(8, 3, 0, 4);
    roof.Lathe(8, {{3, 0, kChalk},
                   {3, 1, {tiles::kLampGlass, kSlate}},
                   {3, 3.4f, kChalk},
                   {3.9f, 4, kCopper},
                   {3.4f, 6, kCopper},
                   {1.6f, 7.8f, kCopper},
                   {0.4f, 9.5f, kYellow},
                   {0, 14}});
    // The posts end at 3.6, inside the eaves that start to flare at 3.4, so no gap shows above
    // them.
    for (int corner = 0; corner < 8; ++corner) {
        roof.Near().At(Vec3{0}, 22.5f + 45 * corner).Beam({0, 0, 3}, {0, 3.6f, 3}, 0.6f, kChalk);
    }
}

void RaiseLighthouse(Site& site) {
    constexpr int kSides = 12;
    constexpr int kBands = 6;
    const Mason mason = site.mason.Far();
    const float radius = site.w - 0.3f;
    const float top = site.top;
    // This drum is straight, while the painted shape tapers from `radius` + 0.3 at the foot to
    // `radius` - 0.25 under the gallery. The two are never more than 0.3 apart there.
    mason.SolidDrum(kSides, radius, 0, top);
    mason.SolidDrum(kSides, 2, top, top + 4);
    // `band` counts the edges between bands, from 0 to `kBands`, so a band reaches from its own
    // number to the next. Edge 0 gives `site.w`.
    const auto radiusAt = [&](int band) { return radius + 0.3f - 0.55f * band / kBands; };
    for (int band = 0; band < kBands; ++band) {
        const Skin paint{tiles::kMasonry, band % 2 ? kRed : kChalk};
        mason.Lathe(kSides, {{radiusAt(band), (top - 1) * band / kBands, paint},
                             {radiusAt(band + 1), (top - 1) * (band + 1) / kBands}});
        if (band == 0) continue;
        // The radius is that of the band's lower edge. Half-way up, the profile has drawn in by
        // about 0.046, which leaves the window in front of it.
        mason.Near().Sign({0, (top - 1) * (band + 0.5f) / kBands, -radiusAt(band)}, {0.9f, 1.3f},
                          tiles::kSmallWindow);
    }
    // The first point repeats the upper edge of the last painted band, so the gallery joins on
    // without a gap. Its deck lies level with `top`.
    mason.Lathe(kSides, {{radiusAt(kBands), top - 1, kChalk},
                         {radius + 0.7f, top - 0.3f, kNavy},
                         {radius + 0.7f, top, kSteel},
                         {2, top, kChalk},
                         {2, top + 1, {tiles::kLampGlass, kWindowLight}},
                         {2, top + 3.6f, kNavy},
                         {2.7f, top + 3.8f, kRed},
                         {1.4f, top + 5.4f, kRed},
                         {0, top + 6.6f}});
    // A ring of stone at the foot, a step up to the door and a hood with a lamp over it.
    constexpr float kPlinth = 0.3f;
    const float door = -radiusAt(0);
    mason.SolidDrum(kSides, radius + 0.7f, 0, kPlinth);
    mason.Lathe(kSides, {{radius + 0.7f, 0, {tiles::kMasonry, kStone}},
                         {radius + 0.7f, kPlinth, kStone.Shaded(0.92f)},
                         {0, kPlinth}});
    const Mason near = mason.Near();
    near.Box({-1.2f, 0, door - 1.3f}, {1.2f, kPlinth / 2, door - 0.7f}, kStone);
    // The navy panel is larger than the door and 0.03 behind it, so its margin shows as a frame
    // and the two do not share a plane.
    near.Sign({0, kPlinth + 1.35f, door - 0.03f}, {1.8f, 2.8f}, kNavy);
    near.Sign({0, kPlinth + 1.3f, door - 0.06f}, {1.5f, 2.6f}, tiles::kDoor);
    near.Box({-1.3f, kPlinth + 2.85f, door - 1}, {1.3f, kPlinth + 3.05f, door}, kNavy);
    near.Box({-0.15f, kPlinth + 2.5f, door - 0.95f}, {0.15f, kPlinth + 2.85f, door - 0.65f},
             {tiles::kLampGlass, kWindowLight});
}

// `site.top` is the height of the hub. The lowest car reaches 22 + 3.4 below it, so it clears the
// platform, 1.2 high, only if `site.top` is above 26.6.
void RaiseBigWheel(Site& site) {
    constexpr float kRadius = 22;
    constexpr float kStep = 30;
    constexpr float kHalfWidth = 2;
    const Mason mason = site.mason.Far();
    const Mason wheel = mason.At(kUp * site.top);
    for (float z : {-kHalfWidth, kHalfWidth}) {
        for (float angle = 0; angle < 360; angle += kStep) {
            wheel.Beam({0, 0, z}, OnWheel(angle, kRadius, z), 0.3f, kChalk);
            wheel.Beam(OnWheel(angle, kRadius, z), OnWheel(angle + kStep, kRadius, z), 0.55f, kRed);
            const Vec3 inner = OnWheel(angle, kRadius * 0.6f, z);
            const Vec3 next = OnWheel(angle + kStep, kRadius * 0.6f, z);
            // `Walls` builds upwards, so the frame is tilted until its up points at the next
            // spoke. The height is then the length of the chord, about 6.8 at radius 13.2.
            wheel.At(inner, FromToRotation(kUp, Normalize(next - inner)))
                .Walls(RectAround(Vec2{0}, Vec2{0.35f}), 0, Distance(inner, next),
                       {tiles::kLampGlass, kYellow});
        }
        for (float x : {1 - site.w, site.w - 1}) {
            // The legs lean in from z = ±4 on the ground to ±2.8 at the hub, and so stay outside
            // the rims at ±2.
            mason.Beam({x, 0, z * 2}, {0, site.top, z * 1.4f}, 1, kChalk);
            mason.SolidBox({x - 1, 0, z * 2 - 1}, {x + 1, 2.2f, z * 2 + 1}, kBlue);
        }
    }
    for (int car = 0; car < 360 / kStep; ++car) {
        // The frame is moved round the rim but not turned, so every car hangs upright.
        AddGondola(wheel.At(OnWheel(car * kStep, kRadius, 0)), kAccents[car % kAccents.size()]);
    }
    // Lathes stand along y; this turn lays the hub's axis along z, through both rims.
    wheel.At(Vec3{0}, Euler(90, 0, 0))
        .Lathe(8, {{0, -3.8f, kYellow}, {2, -3.3f, kBlue}, {2, 3.3f, kYellow}, {0, 3.8f}});
    wheel.Solid({-1.5f, -1.5f, -3.3f}, {1.5f, 1.9f, 3.3f});
    mason.SolidBox({-5, 0, -3}, {5, 1.2f, 3}, tiles::Awning(0), {tiles::kPlanks, kWood});
}

/// Its sails turn, so `BuildTurningLandmarks` adds them.
void RaiseWindmill(Site& site) {
    const Mason mason = site.mason.Far();
    const float top = site.top;
    const Skin cap{tiles::kRoofTiles, kTerracotta};
    // A straight drum of radius 4 stands in for walls that taper from 4.5 to 3.6.
    mason.SolidDrum(8, 4, 0, top + 0.5f);
    mason.Lathe(8, {{4.5f, 0, {tiles::kMasonry, kStone}},
                    {4.3f, 3.5f, {tiles::kPlanks, kChalk}},
                    {3.6f, top, kDarkWood},
                    {4.2f, top + 0.1f, cap},
                    {3, top + 2.6f, cap},
                    {0, top + 4}});
    mason.Near().Sign({0, 1.4f, -4.25f}, {1.6f, 2.6f}, tiles::kDoor);
    mason.Near().Sign({0, 7, -3.85f}, {1.2f, 1.4f}, tiles::kSmallWindow);
    // The shaft starts inside the cap and comes out at the front, about 1.4 beyond the cap's
    // profile at that height.
    mason.Beam({0, top + 1, -3}, {0, top + 1, -5.2f}, 0.8f, kDarkWood);
}

}  // namespace content::city
