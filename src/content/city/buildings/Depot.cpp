/*
 * Builds the depot: hangar, barracks, watchtower, radar, crates, tents, sandbags and water tower.
 * Each function works alone in the frame of its Site, with the front towards -z, and shares only
 * the khaki colour with the others. Colliders are plain boxes or drums, simpler than the shapes
 * that are drawn. Some builders call MakeSolid for the whole footprint, and others add solids part
 * by part where the outline is stepped or open below.
 */
#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

constexpr Color kKhaki = Color::Hex(0xCDC293);

}  // namespace

/// A vault on low walls, with sliding doors in its front.
void RaiseHangar(Site& site) {
    constexpr float kRise = 5;
    const float w = site.w;
    const float d = site.d;
    const Skin ribs{tiles::kCorrugated, kOlive};
    site.MakeSolid();
    site.mason.Walls(site.Footprint(), 0, site.top, ribs);
    site.mason.Floor(site.Footprint(), site.top, kOlive);
    // A point on a parabolic arch, with rib 0 at the left foot, 3 at the crown and 6 at the right
    // foot. Rib 1 gives across = -2/3 and so 5/9 of the rise, about 2.8 m. The feet stand 0.75 m
    // inside the side walls, and the floor laid at the top of the walls closes the ledge.
    const auto vault = [&](int rib, float z) {
        const float across = rib / 3.0f - 1;
        return Vec3{across * (w - 0.75f), site.top + kRise * (1 - across * across), z};
    };
    // The hull gets the same vault as the visible shape, so a change to one has to reach both.
    for (const Mason& shape : {site.mason, site.mason.Hull()}) {
        for (int rib = 0; rib < 6; ++rib) {
            shape.Sheet(vault(rib, d), kForward * -2.0f * d, vault(rib + 1, d) - vault(rib, d),
                        {tiles::kCorrugated, rib % 2 ? kOlive : kOlive.Shaded(0.88f)});
        }
        for (float yaw : {0.0f, 180.0f}) {
            // The end wall is one polygon: along the base from rib 0 to rib 6, then back over the
            // arch. The arch is symmetrical, so a half turn fits the same points to the rear.
            shape.At(Vec3{0}, yaw)
                .Face({vault(0, -d), vault(6, -d), vault(5, -d), vault(4, -d), vault(3, -d),
                       vault(2, -d), vault(1, -d)},
                      {tiles::kCorrugated, kKhaki});
        }
    }
    const Mason front = site.Wall(0);
    // Two doors of 8.9 m with a gap of 0.2 m between them. The doors, the striped strip and the
    // bay have fixed sizes, so the front must be at least 19 m wide to hold them.
    for (float x : {-9.0f, 0.1f})
        front.Box({x, 0, -0.2f}, {x + 8.9f, site.top, 0}, {facades::kShed, kKhaki}, kSteel);
    // Lies 2 cm in front of the doors, whose faces are at -0.2, so that the surfaces do not share
    // a plane.
    front.Sheet({-9.5f, site.top, -0.22f}, kRight * 19.0f, kUp * 0.6f, tiles::kHazardStripes);
    front.Sign({0, site.top + 2.4f, -kProud}, {2, 2}, {tiles::kVent, kKhaki});

    // A bay painted on the apron in front of the doors, with a line to lead a tank in.
    constexpr float kBay = 13;
    constexpr float kLine = 0.35f;
    const Mason paint = site.mason.Markings();
    // The paint lies 8 mm above kLandHeight, as faces in one plane would flicker.
    const float y = kLandHeight + 0.008f;
    const float near = -d - 1;
    const float far = near - kBay;
    for (float x : {-9.0f, 9.0f}) paint.Floor({{x - kLine, far}, {x + kLine, near}}, y, kChalk);
    paint.Floor({{-9 - kLine, far - kLine}, {9 + kLine, far + kLine}}, y, kChalk);
    paint.Floor({{-kLine / 2, far + 1}, {kLine / 2, near}}, y + 0.002f, kYellow);
    for (float x : {-9.0f, 9.0f})
        paint.Floor({{x * 0.5f - 1.6f, near - 1.2f}, {x * 0.5f + 1.6f, near - 0.8f}}, y, kYellow);
}

void RaiseBarracks(Site& site) {
    site.MakeSolid();
    site.mason.Walls(site.Footprint(), 0, site.top, {facades::kCottages[0].front, kKhaki});
    AddGableRoof(site.mason, site.w, site.d, {site.top, {tiles::kCorrugated, kOlive}, 0.5f},
                 {tiles::kPlanks, kKhaki});
    // The flag stands 2 m to the side of the footprint, outside the collider, so the plan needs to
    // leave room there.
    AddFlag(site.mason, {-site.w - 2, 0, -site.d}, 9, kRed);
}

/// A shaft to be climbed, with a platform under a roof on posts.
void RaiseWatchtower(Site& site) {
    constexpr float kHeadroom = 3;
    const float top = site.top;
    const Mason& mason = site.mason;
    mason.SolidBox({-site.w, 0, -site.d}, {site.w, top, site.d}, {tiles::kMasonry, kKhaki},
                   {tiles::kPlanks, kWood});
    AddCornice(mason, site.Footprint(), top, 0.6f, kOlive);
    for (int side = 0; side < 4; ++side) {
        const Mason wall = site.Wall(side);
        // Each wall adds the post at its right-hand end, which makes four. It uses w on all sides,
        // so the posts meet the corners when the footprint is square.
        wall.Beam({site.w, top, 0}, {site.w, top + kHeadroom, 0}, 0.22f, kDarkWood);
        wall.Near().Sign({0, top - 2.6f, -kProud}, {1.4f, 1}, tiles::kSmallWindow);
    }
    site.Wall(0).Sign({0, 3.6f, -kProud}, {3.8f, 0.8f}, tiles::kDepotSign);
    // The profile goes out from the axis to a radius of 4 and back to it 1.6 m higher, which gives
    // a four-sided pyramid with a closed underside. It rests on the posts, at the height where
    // they end.
    mason.At(kUp * (top + kHeadroom))
        .Lathe(4, {{0, 0, kOlive}, {4, 0, {tiles::kCorrugated, kOlive}}, {0, 1.6f}});
}

void RaiseRadar(Site& site) {
    constexpr float kDome = 4.6f;
    site.MakeSolid();
    site.mason.Walls(site.Footprint(), 0, kGroundFloorHeight, {tiles::kEntrance, kKhaki});
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top,
                     {facades::kWhiteRibbons, kCream});
    AddFlatRoof(site, kOlive);
    const Mason roof = site.mason.Far().At(kUp * site.top);
    for (const Mason& shape : {roof, roof.Hull()}) {
        // Each entry gives a radius, a height and the skin of the band up to the next entry, so
        // the last needs none. The neck is 2.76 m in radius, and the ball widens to 4.6 m at a
        // height of 5.4 m and closes at 9.5 m.
        shape.Lathe(10, {{kDome * 0.6f, 0, kSlate},
                         {kDome * 0.6f, 1.2f, kChalk},
                         {kDome * 0.93f, 3.2f, kChalk},
                         {kDome, 5.4f, kChalk},
                         {kDome * 0.8f, 7.6f, kChalk},
                         {kDome * 0.42f, 9.1f, kChalk},
                         {0, 9.5f}});
    }
}

void RaiseCrates(Site& site) {
    // The stack has two layers, each half of the site's height.
    const float half = site.top / 2;
    const auto crate = [&](float x, float y, float z) {
        // Each crate takes one random draw, so a change in the order or number of crates recolours
        // those after it.
        const Skin skin{tiles::kCrate, site.random.Chance(0.5f) ? kWood : kOlive};
        site.mason.Near().Box({x, y, z}, {x + 1.96f, y + half, z + 1.96f}, skin);
    };
    // Two rows, each 2 m deep, fill a site with d = 2. With w = 4 a row has crates at -4, -2, 0
    // and 2, and one more in the middle on top.
    for (float z : {-site.d, 0.0f}) {
        for (float x = -site.w; x < site.w; x += 2) crate(x, 0, z);
        crate(-1, half, z);
    }
    // Two boxes follow the stepped outline and ignore the 4 cm gaps between crates.
    site.mason.Solid({-site.w, 0, -site.d}, {site.w, half, site.d});
    site.mason.Solid({-1, half, -site.d}, {1, site.top, site.d});
}

/// A ridge tent of canvas on a pole, held out by guy ropes, with its door flap rolled up.
void RaiseTent(Site& site) {
    constexpr float kEaves = 0.35f;
    constexpr float kRise = 1.6f;
    constexpr Color kRope = Color::Hex(0xD9CCA4);
    const Color canvas = kOlive.Shaded(site.random.Float(0.85f, 1.15f));
    const Skin cloth{tiles::kRoofFelt, canvas};
    site.MakeSolid();
    // The ridge runs along the longer side, so that the door is under a slope or in a gable.
    const bool alongX = site.w >= site.d;
    // After the turn x runs along the ridge in both cases. A site with w = 3 and d = 5 is turned
    // and gets length 5 and width 3.
    const Mason frame = alongX ? site.mason : site.mason.At(Vec3{0}, 90);
    const float length = alongX ? site.w : site.d;
    const float width = alongX ? site.d : site.w;
    const float top = site.top;
    const Rect floor{{-length, -width}, {length, width}};
    frame.Walls(floor, 0, top, cloth);
    frame.Near().Walls(Grown(floor, 0.02f), 0, 0.3f, canvas.Shaded(0.7f));
    const Rect eaves{{-length, -width - kEaves}, {length, width + kEaves}};
    const Rect ridge{{-length, -0.02f}, {length, 0.02f}};
    // Eaves and ridge are equally long, so the loft has two slopes and upright gables. The eaves
    // start 0.2 m below the top of the walls and 0.35 m out, which covers the upper edge of the
    // cloth.
    frame.Loft(eaves, top - 0.2f, ridge, top + kRise, {tiles::kRoofFelt, canvas.Shaded(1.08f)});
    frame.Hull().Loft(eaves, top - 0.2f, ridge, top + kRise, kWhite);
    const Mason near = frame.Near();
    near.Beam({-length - 0.3f, top + kRise, 0}, {length + 0.3f, top + kRise, 0}, 0.12f, kDarkWood);
    for (float x : {-length, length})
        near.Beam({x * 1.01f, 0, 0}, {x * 1.01f, top + kRise, 0}, 0.12f, kDarkWood);
    for (float side : {-1.0f, 1.0f}) {
        // From a length of 2 upwards this gives three ropes a side: 3 puts them at -2.4, 0 and
        // 2.4. Below that the step stays at 1.4 m, which keeps them from crowding.
        for (float x = -length + 0.6f; x < length; x += std::max(1.4f, length - 0.6f)) {
            const Vec3 hem{x, top - 0.2f, side * (width + kEaves)};
            const Vec3 peg{x, 0, side * (width + 1.4f)};
            near.Beam(hem, peg, 0.035f, kRope);
        }
    }
    // The door, with its flap rolled up over it.
    const Mason door = site.Wall(0).Near();
    const float high = std::min(top - 0.15f, 1.9f);
    door.Sign({0, high / 2, -kProud}, {1.3f, high}, kInk);
    door.Beam({-0.8f, high + 0.1f, -0.14f}, {0.8f, high + 0.1f, -0.14f}, 0.24f,
              canvas.Shaded(0.85f));
    for (float x : {-0.5f, 0.5f})
        door.Beam({x, high + 0.22f, -0.28f}, {x, high - 0.1f, -0.28f}, 0.03f, kRope);
}

void RaiseSandbags(Site& site) {
    constexpr float kCourse = 0.4f;
    constexpr float kBag = 1.2f;
    site.MakeSolid();
    // The number of courses is the height rounded to whole courses: a top of 1.2 gives three.
    for (int course = 0; (course + 0.5f) * kCourse < site.top; ++course) {
        // Odd courses start half a bag further in, so the joints are staggered. With w = 2.4 an
        // even course has four bags and an odd one three. The 0.01 keeps rounding errors from
        // dropping the last bag.
        for (float x = course % 2 * kBag / 2 - site.w; x + kBag <= site.w + 0.01f; x += kBag) {
            const Rect bag{{x, -site.d}, {x + kBag, site.d}};
            const Color cloth = kKhaki.Shaded(site.random.Float(0.95f, 1.15f));
            const float top = (course + 1) * kCourse;
            // The sides lean in by 0.1 m towards the top, and the floor below closes the opening
            // they leave.
            site.mason.Near().Loft(bag, top - kCourse, Grown(bag, -0.1f), top, cloth);
            site.mason.Near().Floor(Grown(bag, -0.1f), top, cloth);
        }
    }
}

void RaiseWaterTower(Site& site) {
    constexpr float kTank = 6;
    // The tower is round, so only w matters. There is no MakeSolid here: the legs and the tank
    // have their own colliders, which leaves the space underneath open.
    const float r = site.w;
    const float floor = site.top - kTank;
    const Mason mason = site.mason.Far();
    for (float yaw = 0; yaw < 360; yaw += 90) {
        const Mason side = mason.At(Vec3{0}, yaw);
        const float leg = r * 0.62f;
        side.SolidBox({leg - 0.25f, 0, leg - 0.25f}, {leg + 0.25f, floor, leg + 0.25f}, kChalk);
        // The two braces zigzag up one side and meet halfway between 3 m and the tank floor: with
        // the floor at 15, that is 15 / 2 + 1.5 = 9.
        side.Near().Beam({-leg, 3, leg}, {leg, floor / 2 + 1.5f, leg}, 0.18f, kRed);
        side.Near().Beam({leg, floor / 2 + 1.5f, leg}, {-leg, floor, leg}, 0.18f, kRed);
    }
    mason.SolidDrum(10, r, floor, site.top);
    mason.Lathe(10, {{0, floor - 1.5f, kChalk},
                     {r, floor, kRed},
                     {r, floor + 2, kChalk},
                     {r, floor + 4, kRed},
                     {r, site.top, kChalk},
                     {0, site.top + 0.1f}});
}

}  // namespace content::city
