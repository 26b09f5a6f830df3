/*
 * Builds the city anew for each test and probes it with physics and navigation queries, to see
 * that the scenery agrees with the plan. The fixture loads the scene and runs a frame before
 * anything is asked of it. The checks then take positions from the plan or the named places, drop
 * rays with GroundBelow and compare the heights found, or ask IsLinked whether one point can be
 * reached from another.
 */
#include "content/city/City.h"
#include "content/city/Places.h"
#include "content/city/plan/Plan.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "support/WorldTest.h"

namespace content::city {
namespace {

constexpr LayerMask kScenery = MaskOf(layers::kDefault);

std::string Where(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

std::optional<RayHit> GroundBelow(Vec3 point) {
    return Physics::Raycast(point, -kUp, Physics::kUnlimited, kScenery);
}

bool IsLinked(Vec3 from, Vec3 to, AreaMask areas) {
    NavPath path;
    return NavMesh::FindPath(from, to, areas, path) && path.status == NavPath::Status::Complete;
}

class CityTest : public WorldTest {
protected:
    CityTest() {
        Scenes::Define({{"City", [](Scene& scene) { BuildCity(scene); }, CityPreparations()}});
        Scenes::Load(0);
        RunFrames();
    }

    const Plan& plan = CityPlan();
};

TEST_F(CityTest, EveryNamedPlaceIsOnFreeGroundOrOpenWater) {
    for (const auto& [name, place, radius] : places::All()) {
        SCOPED_TRACE(name + " at " + Where(place.position));
        const auto ground = GroundBelow(place.position + kUp * 1.5f);
        ASSERT_TRUE(ground);
        // The exact comparison works as a marker: a place on open water has precisely kSeaLevel as
        // its height, and needs more than 1.5 of depth below it.
        if (place.position.y == kSeaLevel) {
            EXPECT_LT(ground->point.y, kSeaLevel - 1.5f);
        } else {
            EXPECT_NEAR(ground->point.y, place.position.y, 0.06f);
        }
        // The box is lifted clear of the ground, which would otherwise count as an obstacle
        // itself.
        EXPECT_THAT(Physics::OverlapBox(place.position + kUp * 1.2f, {radius, 0.9f, radius},
                                        place.Rotation(), kScenery),
                    testing::IsEmpty());
    }
}

TEST_F(CityTest, EveryLaneIsLevelStreetWithNothingInTheWay) {
    for (const Road& road : plan.roads) {
        const Vec3 from = plan.junctions[road.from].centre;
        const Vec3 to = plan.junctions[road.to].centre;
        const Vec3 right = Cross(kUp, Normalize(to - from));
        for (float offset : {-road.laneOffset, road.laneOffset}) {
            const Vec3 lane = right * offset + kUp * 2.0f;
            // A sphere of radius 1.8 with its centre 2.0 up passes 0.2 above the street, so the
            // surface itself does not stop it.
            EXPECT_FALSE(Physics::SphereCast(from + lane, 1.8f, to - from, kGridPitch, kScenery))
                << Where(from);
            // An eighth is exact in binary, so the steps add up to exactly 1 and the far junction
            // is probed too.
            for (float t = 0; t <= 1; t += 0.125f) {
                const auto ground = GroundBelow(Lerp(from, to, t) + lane);
                ASSERT_TRUE(ground && ground->object->HasTag(tags::kStreet)) << Where(from);
                EXPECT_NEAR(ground->point.y, 0, 0.001f) << Where(ground->point);
            }
        }
    }
}

TEST_F(CityTest, TheIslandHasNoHoleAndItsPropsStandOnTheGround) {
    for (float z = -450; z < 450; z += 3.7f) {
        for (float x = -450; x < 450; x += 3.7f) {
            if (plan.DistanceInland({x, z}) < 0.1f) continue;
            const auto ground = GroundBelow({x, 150, z});
            ASSERT_TRUE(ground && ground->point.y > -0.01f) << Where({x, 0, z});
            ASSERT_LT(ground->point.y, 100) << Where({x, 0, z});
        }
    }
    for (const Prop& prop : plan.props) {
        const auto ground = GroundBelow(prop.position + kUp * 2.0f);
        EXPECT_NEAR(ground->point.y, prop.position.y, 0.06f) << Where(prop.position);
    }
}

TEST_F(CityTest, WallsRiseStraightToALedgeThatCanBeStoodOn) {
    using enum BuildingKind;
    constexpr std::array kClimbed{Tower,  Spire,      GrandHotel, Apartments, Townhouse,
                                  Villa,  BeachHotel, Warehouse,  Home,       PoliceStation,
                                  Church, ClockTower, Hangar};
    for (const Building& building : plan.buildings) {
        if (std::ranges::count(kClimbed, building.kind) == 0) continue;
        const Vec2 out = DirectionOf(building.front);
        // The middle of the front wall: with out at (0, 1) and a footprint of 10 by 20, the centre
        // moves by (0, 10).
        const Vec2 wall = building.footprint.Centre() + out * building.footprint.Size() * 0.5f;
        SCOPED_TRACE(Where(AtHeight(wall, building.top)));
        // A climber of radius 0.3 whose centre is 0.36 from the wall has 0.06 to spare, so a sill
        // that sticks out further stops the cast. It starts 3.5 above the base, so what lies near
        // the ground is not tested.
        const Vec3 climber = AtHeight(wall + out * 0.36f, building.base + 3.5f);
        EXPECT_FALSE(Physics::SphereCast(climber, 0.3f, kUp, 100, kScenery));
        // Two probes make sure that the ledge is at least 0.7 deep; a normal above 0.8 allows a
        // slope of up to about 37 degrees.
        for (float inside : {0.3f, 0.7f}) {
            const auto ledge = GroundBelow(AtHeight(wall - out * inside, 150));
            EXPECT_GE(ledge->point.y, building.top - 0.01f);
            EXPECT_GT(ledge->normal.y, 0.8f);
        }
    }
}

TEST_F(CityTest, AGentleSlopeLeadsOutOfTheSeaOnEverySide) {
    constexpr float kSwimmersFeet = kSeaLevel - 1.2f;
    constexpr float kStride = 0.5f;
    const auto canWadeAshore = [&](Vec3 point, Vec3 inland) {
        // Walks half a unit at a time until the ground reaches land height. A change of at most
        // 0.15 per stride limits the slope to 0.3, whether it rises or falls.
        for (float height = point.y; height < kLandHeight - 0.01f;) {
            point += inland * kStride;
            const auto ground = GroundBelow(Level(point) + kUp * 5.0f);
            if (std::abs(ground->point.y - height) > 0.15f) return false;
            height = ground->point.y;
        }
        return true;
    };
    for (Compass side : kCompass) {
        const auto leadsOut = [&](const CoastPoint& point) {
            // Directions are taken from the origin, which lies inland; above 0.8 means within
            // about 37 degrees of the side asked for.
            return glm::dot(Normalize(point.top), DirectionOf(side)) > 0.8f &&
                   canWadeAshore(point.ShoreAt(kSwimmersFeet), -Normalize(AtHeight(point.top, 0)));
        };
        EXPECT_GE(std::ranges::count_if(plan.coast, leadsOut), 3) << YawOf(side);
    }
    for (const Building& slipway : plan.buildings) {
        if (slipway.kind != BuildingKind::Slipway) continue;
        const Vec2 out = DirectionOf(slipway.front);
        const auto toe = GroundBelow(AtHeight(slipway.footprint.Centre() + out * 16.0f, 0));
        EXPECT_LT(toe->point.y, kSwimmersFeet);
        EXPECT_TRUE(canWadeAshore(toe->point, -AtHeight(out, 0)));
    }
}

TEST_F(CityTest, RoadsAndPavementsCanBeNavigated) {
    for (const Junction& junction : plan.junctions) {
        // One shared start is enough: if every junction can be reached from the origin, no part of
        // the road network is cut off.
        EXPECT_TRUE(IsLinked(Vec3{0}, junction.centre, kRoadMask)) << Where(junction.centre);
    }
    for (const Block& block : plan.blocks) {
        const Rect walk = Grown(block.kerb, -4);
        EXPECT_TRUE(IsLinked(AtHeight(walk.min, 0), AtHeight(walk.max, 0), kPavementMask));
        // Four units outside the kerb on both axes, no pavement may be found within a radius of 2.
        EXPECT_FALSE(NavMesh::Sample(AtHeight(block.kerb.min - 4.0f, 0), 2, kPavementMask));
    }
    for (const Place& spot : places::kGangSpots) {
        EXPECT_TRUE(IsLinked(places::kHome.position, spot.position, kAllAreas))
            << Where(spot.position);
    }
    EXPECT_FALSE(NavMesh::Sample(places::kHotelRoof.position, 5));
    // Street level under a tower's roof is inside the building, where there must be nothing to
    // walk on.
    EXPECT_FALSE(NavMesh::Sample(Level(places::kTowerRoofs[0].position), 5));
}

}  // namespace
}  // namespace content::city
