/*
 * Builds the shared pieces of buildings, each in the local frame of the `Mason` it is given: roofs
 * and what stands on them, shop fronts, awnings, billboards and flags. Colliders are added
 * separately from the visible shapes, so a piece without a `Solid` call or the like is only drawn.
 * `AddRoofClutter` fills the corners of a flat roof and then hands its starting number to
 * `AddRoofPlant`, which fills the sides. Both draw from the site's random generator, so the order
 * of their draws is part of the result. Condensers and dishes test their own position against the
 * secret targets before they build anything.
 */
#include "content/city/buildings/Parts.h"

#include <algorithm>

#include "content/city/Places.h"

namespace content::city {
namespace {

using namespace colors;

// The pitched roofs share these. A shallow strip runs from `kOverhang` outside the wall and
// `kEavesDrop` below the eaves to `kLedge` inside the wall and `kLedgeRise` above them: on a gable
// roof, a rise of 0.22 over 1.25.
constexpr float kLedge = 0.75f;
constexpr float kOverhang = 0.5f;
constexpr float kEavesDrop = 0.14f;
constexpr float kLedgeRise = 0.08f;
constexpr std::array kFelts{Color::Hex(0xC4BDB2), Color::Hex(0xA8B0BA), Color::Hex(0xD6A88C),
                            Color::Hex(0xD8CBAE), Color::Hex(0xA2BCA6)};

/// Whether plant set down here leaves each secret target, and the line to it from where the hero
/// stands to shoot it, clear.
bool ClearOfTargets(const Mason& mason) {
    constexpr float kReach = 3.5f;
    const Vec3 at = mason.ToWorld(Vec3{0});
    // One index serves both arrays, so each target needs its vantage at the same place in the
    // other.
    for (size_t i = 0; i < std::size(places::kSecretTargets); ++i) {
        const Vec3 target = places::kSecretTargets[i].position;
        const Vec3 vantage = places::kSecretTargetVantages[i].position;
        // Only the target's height counts here, not the vantage's: plant more than 4 above or
        // below the target is let through.
        if (std::abs(at.y - target.y) > 4) continue;
        const Vec3 line = Level(vantage - target);
        // Finds the nearest point on the line, held between its two ends. With `line` {10, 0, 0}
        // and the plant at {4, 0, 3} from the target, `along` is 0.4 and the distance 3, which is
        // too near. The vantage must not stand straight above or below its target, or this divides
        // by zero.
        const float along = std::clamp(Dot(Level(at - target), line) / Dot(line, line), 0.0f, 1.0f);
        if (Length(Level(at - target - line * along)) < kReach) return false;
    }
    return true;
}

void AddStairHut(const Mason& mason, Color color) {
    mason.Solid({-1.3f, 0, -1.3f}, {1.3f, 2.6f, 1.3f});
    const Rect walls = RectAround(Vec2{0}, Vec2{2.6f});
    mason.Walls(walls, 0, 2.4f, {tiles::kMasonry, color});
    // Shrinking a square of 2.6 by 1.3 on each side leaves a point, so the loft closes into a
    // pyramid.
    mason.Loft(Grown(walls, 0.25f), 2.35f, Grown(walls, -1.3f), 3.1f,
               {tiles::kRoofTiles, kTerracotta});
    mason.Sign({0, 1.05f, -1.3f - kProud}, {1.1f, 2.1f}, tiles::kDoor);
    // A plinth of concrete, a hood over the door and a lamp beside it.
    mason.Walls(RectAround(Vec2{0}, Vec2{2.8f}), 0, 0.3f, kSlate.Shaded(1.2f));
    mason.Box({-0.85f, 2.15f, -1.8f}, {0.85f, 2.27f, -1.3f}, kSlate);
    mason.Sign({0.85f, 1.6f, -1.3f - kProud}, {0.24f, 0.3f}, {tiles::kLampGlass, kCream});
}

void AddVents(const Mason& mason) {
    // One collider covers both vents and the gap of 0.2 between them.
    mason.Solid({-1.3f, 0, -0.6f}, {1.3f, 1.2f, 0.6f});
    for (float x : {-1.3f, 0.1f})
        mason.Box({x, 0, -0.6f}, {x + 1.2f, 1.2f, 0.6f}, {tiles::kVent, kChalk});
}

void AddWaterTank(const Mason& mason) {
    mason.Solid({-1, 0, -1}, {1, 3.5f, 1});
    mason.Lathe(6, {{0.9f, 0, kSlate},
                    {0.9f, 1, kSlate},
                    {1.4f, 1.1f, {tiles::kCorrugated, kWood}},
                    {1.4f, 3.3f, kTerracotta},
                    {0, 4.2f}});
}

// This has no collider. The kerb, 2.8 by 2, shrunk by 1 on each side leaves a ridge 0.8 long, and
// the hull takes the same outline without the upright kerb.
void AddSkylight(const Mason& mason) {
    const Rect kerb = RectAround(Vec2{0}, {2.8f, 2});
    mason.Walls(kerb, 0, 0.25f, kChalk);
    mason.Loft(kerb, 0.25f, Grown(kerb, -1), 0.7f, {tiles::kLampGlass, kGlassHigh});
    mason.Hull().Loft(kerb, 0, Grown(kerb, -1), 0.7f, kWhite);
}

}  // namespace

// Four strips run from the wall outwards, up and back in: a slanting underside, the face, the flat
// rim and the inner side down to the roof. With `top` at 28 they turn at 27.4, 27.7 and 28.3.
void AddCornice(const Mason& mason, const Rect& walls, float top, float jut, Color color) {
    constexpr float kRim = 0.3f;
    constexpr Color kWarmBounce{1, 0.93f, 0.84f};
    const Rect outer = Grown(walls, jut);
    const Rect inner = Grown(walls, -0.2f);
    mason.Loft(walls, top - 0.6f, outer, top - 0.3f, color * kWarmBounce);
    mason.Walls(outer, top - 0.3f, top + kRim, color);
    mason.Loft(outer, top + kRim, inner, top + kRim, color);
    mason.Loft(inner, top + kRim, inner, top, color.Shaded(0.85f));
}

void AddFlatRoof(Site& site, Color trim, float jut) {
    const Rect roof = site.Footprint();
    site.mason.Floor(roof, site.top, {tiles::kRoofFelt, kFelts[site.variant % kFelts.size()]});
    // Neighbours of one height must not share the planes of their cornices.
    const float offset = site.variant % 7 * 0.012f;
    AddCornice(site.mason.Near(), roof, site.top + offset, jut + offset, trim);
}

void AddRoofClutter(Site& site, Color hut) {
    constexpr float kInset = 3;
    // Small roofs stay bare, and leave before any random number is drawn.
    if (std::min(site.w, site.d) < 5.5f) return;
    const int first = site.random.Int(0, 4);
    const auto corner = [&](int index) {
        // The low bit of the sum picks the side in x and the next bit the side in z. Four
        // successive indices therefore reach four different corners whatever `first` is, since a
        // sum of 4 wraps round to corner 0.
        const Vec2 sign = Vec2{(first + index) % 2, (first + index) / 2 % 2} * 2.0f - 1.0f;
        return site.mason.Near().At(
            {sign.x * (site.w - kInset), site.top, sign.y * (site.d - kInset)},
            sign.y > 0 ? 0 : 180);
    };
    AddStairHut(corner(0), hut);
    if (site.random.Chance(0.7f)) AddVents(corner(1));
    if (site.random.Chance(0.3f)) AddWaterTank(corner(2));
    if (site.random.Chance(0.6f)) AddSkylight(corner(3));
    AddRoofPlant(site, first);
}

void AddRoofPlant(Site& site, int first) {
    constexpr float kInset = 3;
    if (std::min(site.w, site.d) < 7.5f) return;
    // Works like the corners above: sums 0 to 3 give the -z, -x, +z and +x sides. On the x sides
    // the frame is turned so that the long side of the plant follows the edge.
    const auto side = [&](int index) {
        const bool acrossX = (first + index) % 2;
        const float sign = (first + index) / 2 % 2 ? 1.0f : -1.0f;
        const Vec3 at = acrossX ? Vec3{sign * (site.w - kInset), site.top, 0}
                                : Vec3{0, site.top, sign * (site.d - kInset)};
        return site.mason.Near().At(at, acrossX ? 90 : 0);
    };
    // A roof with a pickup of its own is walked and climbed onto from every side, and the diamond
    // hunt sets its stone down in the roof's +x, +z quarter: such a roof keeps one set of
    // condensers, on the side farthest from that quarter.
    const Vec3 middle = site.mason.ToWorld({0, site.top, 0});
    const bool played = std::ranges::any_of(places::kTowerRoofs, [&](const Place& roof) {
        return Length(Level(roof.position - middle)) < 3 &&
               std::abs(roof.position.y - middle.y) < 2;
    });
    if (played) {
        const Vec3 stone = middle + Vec3{4, 0, 4};
        int farthest = 0;
        for (int index = 1; index < 4; ++index) {
            const auto away = [&](int i) {
                return Length(Level(side(i).ToWorld(Vec3{0}) - stone));
            };
            // A tie keeps the lower index. On an unturned site with `w` 10 and `d` 8, the -x side
            // wins over -z, at a squared distance of 137 against 97.
            if (away(index) > away(farthest)) farthest = index;
        }
        return AddCondensers(side(farthest));
    }
    AddCondensers(side(0));
    // The chance is drawn before `AddDish` tests for targets, so a dish that is left out does not
    // shift the later draws.
    if (site.random.Chance(0.6f)) AddDish(side(1));
    if (site.random.Chance(0.5f)) AddCondensers(side(2));
}

/// Two condensers side by side, each with a fan in its lid.
void AddCondensers(const Mason& mason) {
    if (!ClearOfTargets(mason)) return;
    // The collider's top at 1.25 just covers the fans, which peak at 1.24.
    mason.Solid({-1.7f, 0, -0.6f}, {1.7f, 1.25f, 0.6f});
    for (float x : {-0.85f, 0.85f}) {
        mason.Box({x - 0.8f, 0, -0.58f}, {x + 0.8f, 1.2f, 0.58f}, {tiles::kVent, kChalk},
                  kChalk.Shaded(0.95f));
        mason.At({x, 1.2f, 0}).Lathe(6, {{0.45f, 0, kInk}, {0, 0.04f}});
    }
}

/// A dish on a short mast, tilted up towards the sky.
void AddDish(const Mason& mason) {
    if (!ClearOfTargets(mason)) return;
    mason.Solid({-0.4f, 0, -0.4f}, {0.4f, 1.6f, 0.4f});
    mason.Beam({0, 0, 0}, {0, 1.2f, 0}, 0.09f, kSteel);
    const Mason dish = mason.At({0, 1.2f, 0}, Euler(-55, 0, 0));
    // The profile goes out along the back to the rim and returns to the axis at 0.12, lower than
    // the rim, which hollows the dish.
    dish.Lathe(8, {{0.1f, 0, kSteel}, {0.75f, 0.22f, kWhite}, {0, 0.12f}});
    dish.Beam({0, 0.12f, 0}, {0, 0.8f, 0}, 0.04f, kSteel);
}

void AddRoofTerrace(const Mason& mason) {
    constexpr float kHalf = 3;
    constexpr float kHeight = 2.7f;
    const Mason near = mason.Near();
    near.Floor(RectAround(Vec2{0}, Vec2{2 * kHalf}), 0.04f, {tiles::kPlanks, kWood});
    // Each pass builds the posts and the awning of one edge. Both awnings rise from 2.7 to 3.4 at
    // z = 0, where they meet.
    for (float yaw : {0.0f, 180.0f}) {
        const Mason half = near.At(Vec3{0}, yaw);
        for (float x : {-kHalf, kHalf})
            half.Beam({x, 0, -kHalf}, {x, kHeight, -kHalf}, 0.16f, kChalk);
        const Vec3 hem{-kHalf, kHeight, -kHalf};
        const Vec3 across = kRight * 2.0f * kHalf;
        half.Sheet(hem, across, {0, 0.7f, kHalf}, tiles::Awning(2));
        // Starting from the other end reverses the sheet, so that this one faces down.
        half.Sheet(hem + across, -across, {0, 0.7f, kHalf}, tiles::Awning(2));
    }
    near.SolidBox({-2.6f, 0, 2}, {2.6f, 0.6f, 2.8f}, {tiles::kPlanks, kChalk}, tiles::kBlooms);
}

float AddGableRoof(const Mason& mason, float w, float d, const PitchedRoof& roof,
                   const Skin& gable) {
    const float foot = roof.eaves + kLedgeRise;
    const float run = d - kLedge;
    // With eaves at 10, `d` at 6 and the default slope, `foot` is 10.08, `run` 5.25 and the ridge
    // 13.65. `d` has to be larger than `kLedge`.
    const float ridge = foot + run * roof.slope;
    const float reach = w + 0.2f;
    for (float yaw : {0.0f, 180.0f}) {
        const Mason half = mason.At(Vec3{0}, yaw);
        const Vec3 across = kRight * 2.0f * reach;
        const Vec3 edge{-reach, roof.eaves - kEavesDrop, -d - kOverhang};
        const Vec3 bend{-reach, foot, -run};
        half.Sheet(bend, across, {0, ridge - foot, run}, roof.cover);
        half.Sheet(edge, across, bend - edge, roof.cover);
        // Each pass closes only its +x end; the half turn brings the other. The triangle is a
        // little lower and wider than the roof's steep part, so it tucks in behind the edges.
        half.Face({{w, roof.eaves - 0.1f, -run - 0.25f},
                   {w, roof.eaves - 0.1f, run + 0.25f},
                   {w, ridge, 0}},
                  gable);
        // Closes the underside of the overhang, from its outer edge back to the plane of the wall.
        half.Near().Picture(edge, {0, -0.3f, kOverhang}, across, kChalk);
        half.Hull().Picture({-w, roof.eaves, -run}, kRight * 2.0f * w, {0, ridge - roof.eaves, run},
                            kWhite);
        half.Hull().Face({{w, roof.eaves, -run}, {w, roof.eaves, run}, {w, ridge, 0}}, kWhite);
        // Barge boards.
        const float x = reach + 0.01f;
        half.Near().Picture({x, foot - 0.35f, -run}, {0, ridge - foot, run}, kUp * 0.4f, kChalk);
        half.Near().Picture({x, ridge - 0.35f, 0}, {0, foot - ridge, run}, kUp * 0.4f, kChalk);
    }
    return ridge;
}

float AddHipRoof(const Mason& mason, float w, float d, const PitchedRoof& roof) {
    const Rect walls{{-w, -d}, {w, d}};
    const Rect edge = Grown(walls, kOverhang + 0.2f);
    const Rect bend = Grown(walls, -kLedge);
    const float run = std::min(w, d);
    // Taking the shorter half size off every side leaves a line along the longer axis: `w` 10 and
    // `d` 6 give a ridge from x = -4 to 4. A square plan ends in a point.
    const Rect ridgeLine = Grown(walls, -run);
    // `kLedgeRise` is not added here, so this ridge is 0.08 lower than that of a gable roof with
    // the same `d`, where `d` is the shorter side.
    const float ridge = roof.eaves + (run - kLedge) * roof.slope;
    mason.Loft(edge, roof.eaves - kEavesDrop, bend, roof.eaves + kLedgeRise, roof.cover);
    mason.Loft(bend, roof.eaves + kLedgeRise, ridgeLine, ridge, roof.cover);
    mason.Near().Loft(walls, roof.eaves - 0.5f, edge, roof.eaves - kEavesDrop, kChalk);
    mason.Hull().Loft(bend, roof.eaves, ridgeLine, ridge, kWhite);
    return ridge;
}

void AddChimneyStack(const Mason& mason, Vec3 foot, float height) {
    const Mason stack = mason.Near().At(foot);
    const Rect plan = RectAround(Vec2{0}, {0.9f, 0.9f});
    stack.Walls(plan, 0, height, palette::kBrick);
    stack.Floor(plan, height, kInk);
}

void AddAwning(const Mason& wall, float left, float right, int stripes) {
    const Mason near = wall.Near();
    const Tile cloth = tiles::Awning(stripes);
    const Vec3 across = kRight * (right - left);
    const Vec3 hem{left, 2.5f, -1.4f};
    const Vec3 slope{0, 0.45f, 1.4f};
    near.Sheet(hem, across, slope, cloth);
    near.Sheet(hem + across, -across, slope, {cloth, kWhite.Shaded(0.9f)});
    // The valance hangs 0.22 below the hem, so the lowest cloth is at 2.28.
    near.Sheet(hem - kUp * 0.22f, across, kUp * 0.22f, cloth);
}

void AddShops(const Mason& wall, float length, RandomGenerator& random) {
    constexpr float kShopWidth = 11.5f;
    // Shops stretch or shrink to fill the wall exactly: a length of 30 gives 3 shops of 10. The
    // lower limit of 1 keeps a short wall from dividing by zero.
    const int count = std::max(1, RoundToInt(length / kShopWidth));
    const float width = length / count;
    const int first = random.Int(0, tiles::kShopCount);
    for (int i = 0; i < count; ++i) {
        const float left = -length / 2 + width * i;
        wall.Picture({left, 0, 0}, kRight * width, kUp * kGroundFloorHeight,
                     tiles::Shop(first + 7 * i));
        if (random.Chance(0.6f)) AddAwning(wall, left + 0.5f, left + width - 0.5f, first + i);
    }
}

void AddGroundFloor(const Mason& wall, float length, const Skin& skin, float height) {
    wall.Sheet({-length / 2, 0, 0}, kRight * length, kUp * height, skin);
}

void AddBillboard(const Mason& mason, Vec2 size, float legs, const Tile& picture) {
    const Vec3 centre{0, legs + size.y / 2, 0};
    mason.Sign(centre, size, picture);
    // Only the board gets a collider; the legs and the space between them do not.
    mason.Solid({-size.x / 2, legs, -0.05f}, {size.x / 2, legs + size.y, 0.1f});
    mason.At({0, 0, 0.05f}, 180).Sign(centre, size, picture);
    for (float x : {-size.x * 0.35f, size.x * 0.35f})
        mason.Beam({x, 0, 0}, {x, legs, 0}, 0.3f, kSlate);
}

void AddFlag(const Mason& mason, Vec3 foot, float height, Color color) {
    const Mason pole = mason.Near().At(foot);
    pole.Beam(Vec3{0}, kUp * height, 0.12f, kChalk);
    const Vec3 low = kUp * (height - 1.3f);
    const Vec3 tip{2.4f, height - 0.75f, 0.5f};
    pole.Face({low, tip, kUp * height}, color);
    // The same triangle with its corners in the other order, so that the flag has a front on both
    // sides.
    pole.Face({tip, low, kUp * height}, color);
}

}  // namespace content::city
