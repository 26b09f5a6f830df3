#include "content/city/Places.h"
#include "content/missions/MissionPieces.h"
#include "content/missions/Missions.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/Gunship.h"
#include "missions/repeat/RepeatMissionManager.h"

namespace content::missions {
namespace {

using namespace Corvane;
using namespace Corvane::Missions;

/// Where the player is put, and his car, once a mission is over.
struct Return {
    Place player;
    Place car;
};

/// Makes the empty objects that the records point at.
class Markers {
public:
    explicit Markers(Object& root) : root(root) {}

    Ref<Object> At(const Place& place, std::string name = "Marker") {
        return root.AddChild(std::move(name), place.position, place.Rotation());
    }
    Ref<Object> At(Vec3 position, std::string name = "Marker") {
        return root.AddChild(std::move(name), position);
    }

    void Fill(MissionObj& record, int money, const Place& start, const Return& end) {
        record.money = money;
        record.player_pos = At(start, "Start");
        record.end_player_pos = At(end.player, "End");
        record.end_car_pos = At(end.car, "End car");
        record.music = Clip(Sound::MissionMusic);
    }
    /// For a mission that ends far from its start point: a refusal goes back there.
    void FillRefusal(MissionObj& record, const Return& refusal) {
        record.refuse_pl_pos = At(refusal.player, "Refusal");
        record.refuse_car_pos = At(refusal.car, "Refusal car");
    }

private:
    Object& root;
};

// The rewards grow with the order in which the missions open.
constexpr int kDiamondsReward = 500;
constexpr int kCourseReward = 700;
constexpr int kRingsReward = 900;
constexpr int kSnipersReward = 1200;
constexpr int kGunshipReward = 1600;
constexpr int kTanksReward = 2000;

// The diamond hunt: four stones on the roofs of one row of downtown towers, 39 to 57 m apart, on
// one of two rows, each a few metres off the middle, where the roof's own pickup lies. The player
// starts in the street in front of the row, with every roof in sight.
constexpr Vec3 kOffMiddle{4, 0.2f, 4};
constexpr int kSouthRow[]{4, 9, 6, 2};
constexpr int kNorthRow[]{3, 7, 5, 10};
constexpr Place kDowntownSouth = places::OnLand(3, -84, 0);
constexpr Place kDowntownNorth = places::OnLand(3, 84, 180);
constexpr Return kDiamondsEnd{places::OnLand(-52, 6, 270), places::OnLand(-163, 16, 90)};
constexpr Return kDiamondsRefusal{places::OnLand(-146, 14, 270), places::kHomeCar};

void AddDiamondHunt(RepeatMissionManager& runner, Markers& mark) {
    ItemsOnRoof& hunt = runner.missions_Items.emplace_back();
    mark.Fill(hunt, kDiamondsReward, places::kDiamondsSite, kDiamondsEnd);
    mark.FillRefusal(hunt, kDiamondsRefusal);
    hunt.item = Diamond();
    for (const auto& [roofs, start] : {std::pair{std::span{kSouthRow}, kDowntownSouth},
                                       std::pair{std::span{kNorthRow}, kDowntownNorth}}) {
        PointsTransform& set = hunt.points.emplace_back();
        set.player_pos = mark.At(start, "Diamond start");
        for (const int roof : roofs)
            set.points.push_back(
                mark.At(places::kTowerRoofs[roof].position + kOffMiddle, "Diamond"));
    }
}

// The course starts on the pier's end, in front of the big wheel.
constexpr Place kCourseFoot = places::OnLand(24, -506, 90);
constexpr Return kCourseEnd{places::OnLand(16, -500, 270), places::OnRoad(48, -388.5f, 90)};
constexpr Return kCourseRefusal{places::OnLand(0, -426, 0), places::OnRoad(48, -388.5f, 90)};

void AddCourse(RepeatMissionManager& runner, Markers& mark) {
    Platforming& course = runner.missions_Platforming.emplace_back();
    mark.Fill(course, kCourseReward, kCourseFoot, kCourseEnd);
    mark.FillRefusal(course, kCourseRefusal);
    course.cubeMap = Course();
}

// The rings: a loop from the helipad over the beach hotel, out to sea and back, each 35 to 45 m
// from the last. Flown at speed, as the jetpack's boost allows, each leaves a few seconds to spare.
constexpr Vec3 kRings[]{
    {190, 12, -334}, {158, 26, -334}, {125, 18, -352}, {96, 10, -382},
    {82, 8, -420},   {112, 14, -452}, {150, 22, -432}, {184, 16, -398},
};
constexpr float kRingsFirstSeconds = 10;
constexpr float kRingsSecondsEach = 4.5f;
constexpr Return kRingsEnd{places::OnLand(214, -328, 270), places::OnRoad(144, -283.5f, 270)};
constexpr Return kRingsRefusal{places::OnLand(-20, 6, 90), places::kSavePoints[0].car};

void AddRings(Scene& scene, RepeatMissionManager& runner, Markers& mark) {
    const int misID = static_cast<int>(runner.missions_Jetpack.size());
    JetpackMis& flight = runner.missions_Jetpack.emplace_back();
    mark.Fill(flight, kRingsReward, places::kRingsSite, kRingsEnd);
    mark.FillRefusal(flight, kRingsRefusal);
    flight.startTime = kRingsFirstSeconds;
    flight.timePlus = kRingsSecondsEach;
    Object& rings = scene.Add("Rings");
    for (int i = 0; i < std::ssize(kRings); ++i)
        flight.points.emplace_back(AddRing(rings, kRings[i], misID, i));
}

// The snipers: on the ridges of three townhouses round the old square, one to each side, so that
// one of them always has the player's back. Each ridge runs along the square, so that the man on
// it stands against the sky and no gable hides him. They drop onto the tiles from above.
constexpr Place kSniperRidges[]{
    {{-69, 17.5f, 174}, 0},
    {{-45, 17.5f, 270}, 180},
    {{-114, 17.5f, 249}, 90},
};
constexpr Return kSnipersEnd{places::OnLand(-40, 214, 180), places::kSavePoints[1].car};

void AddSnipers(RepeatMissionManager& runner, Markers& mark) {
    Missions::Snipers& hunt = runner.missions_Sniper.emplace_back();
    mark.Fill(hunt, kSnipersReward, places::kSnipersSite, kSnipersEnd);
    hunt.snipers = missions::Snipers();
    for (const Place& ridge : kSniperRidges) hunt.snipPositions.push_back(mark.At(ridge, "Sniper"));
}

// The gunship comes in from the south-west over the trees, then circles the meadow.
constexpr Vec3 kGunshipSpawn{-190, 60, -330};
constexpr Vec3 kGunshipApproach[]{{-170, 45, -290}, {-150, 32, -255}, {-134, 24, -236}};
constexpr Vec3 kGunshipCircle[]{
    {-126, 22, -252}, {-100, 26, -236}, {-96, 22, -208},
    {-120, 28, -190}, {-150, 22, -196}, {-158, 26, -226},
};
constexpr Return kGunshipEnd{places::OnLand(-120, -216, 45), places::kSavePoints[3].car};
constexpr Return kGunshipRefusal{places::OnLand(-96, -126, 0), places::kRepairPoints[0]};

void AddGunshipBattle(RepeatMissionManager& runner, Markers& mark) {
    BattleHelic& battle = runner.missions_BattleHelic.emplace_back();
    mark.Fill(battle, kGunshipReward, places::kGunshipSite, kGunshipEnd);
    mark.FillRefusal(battle, kGunshipRefusal);
    battle.helic = GunshipRecipe();
    battle.props = GunshipArena();
    battle.points.push_back(mark.At(kGunshipSpawn, "Gunship spawn"));
    for (const Vec3& point : kGunshipApproach) battle.points.push_back(mark.At(point, "Approach"));
    for (const Vec3& point : kGunshipCircle) battle.points.push_back(mark.At(point, "Circle"));
}

// The tanks: three in the depot's yard, between the sandbags and the hangars. The barracks by the
// gate are cover to start from; the nearest tank sees least.
struct EnemyTankSpot {
    Place place;
    float vision;
};
constexpr EnemyTankSpot kEnemyTanks[]{
    {places::OnLand(246, 292, 160), 30},
    {places::OnLand(310, 284, 200), 35},
    {places::OnLand(276, 318, 180), 40},
};
constexpr Return kTanksEnd{places::OnLand(284, 214, 180), places::OnRoad(240, 187.5f, 90)};

void AddTankBattle(RepeatMissionManager& runner, Markers& mark) {
    BattleTanks& battle = runner.missions_Tanks.emplace_back();
    mark.Fill(battle, kTanksReward, places::kTanksSite, kTanksEnd);
    battle.tank = craft::MissionTank();
    battle.props = DepotSupplies();
    for (const EnemyTankSpot& spot : kEnemyTanks)
        battle.tanks_pos.enemyTanks.push_back({mark.At(spot.place, "Enemy tank"), spot.vision});
}

}  // namespace

void PlaceMissions(Scene& scene, RepeatMissionManager& runner) {
    Markers mark{scene.Add("Mission markers")};
    AddDiamondHunt(runner, mark);
    AddCourse(runner, mark);
    AddRings(scene, runner, mark);
    AddSnipers(runner, mark);
    AddGunshipBattle(runner, mark);
    AddTankBattle(runner, mark);
}

}  // namespace content::missions
