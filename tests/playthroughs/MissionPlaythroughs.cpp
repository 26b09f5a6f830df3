#include "character/body/GroundStay.h"
#include "character/control/CameraHandler.h"
#include "content/city/Places.h"
#include "content/city/plan/Plan.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/MissionTimer.h"
#include "missions/starts/QueueMissions.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "playthroughs/Street.h"
#include "population/police/PoliceManager.h"
#include "vehicles/tank/Tank.h"

namespace {

using namespace Corvane;
namespace places = content::places;

int SavedMoney() {
    return save::kMoney.Get();
}

/// Where each mission stands in the queue.
enum class Queued { Diamonds, Course, Rings, Snipers, Gunship, Tanks };

void OpenUpTo(Queued furthest) {
    save::kMissionQueue.Set(static_cast<int>(furthest));
}

/// After a win at the furthest open start point: the reward is paid and saved, that start point
/// counts down, and the next one is in the city.
void ExpectWon(Playthrough& play, const std::function<bool(float)>& runUntilSaved, Queued won,
               int reward, int moneyBefore) {
    (void)play;
    const QueueMissions& queue = *QueueMissions::Instance();
    const int index = static_cast<int>(won);
    EXPECT_TRUE(runUntilSaved(10)) << "the win was not saved";
    EXPECT_GE(PlayerManager::inst->money, moneyBefore + reward);
    EXPECT_EQ(save::kMissionQueue.Get(), index + 1);
    const Ref<MissionTimer> start = queue.missions[index].misStart->Get<MissionTimer>();
    EXPECT_GT(start->TimeLeft(), 0) << "no cooldown";
    if (index + 1 < std::ssize(queue.missions)) {
        EXPECT_TRUE(queue.missions[index + 1].misStart->IsActive()) << "the next one is not open";
    }
}

TEST_F(Playthrough, MissionCourse) {
    OpenUpTo(Queued::Course);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kCourseStart), 3);
    EXPECT_FALSE(warned) << "only the gunship asks first";
    EXPECT_EQ(MessageOnScreen(), "Get to the end!");
    const float began = Clock::Now();
    const int before = Money();

    // Along the beams, pad to pad, to the light at the far end.
    for (const Vec3 pad :
         {Vec3{27, 0.1f, -506}, Vec3{44, 0.6f, -506}, Vec3{52, 2, -520}, Vec3{70, 2, -520},
          Vec3{78, 4, -506}, Vec3{78, 4, -490}, Vec3{94, 6, -482}, Vec3{110, 6, -494}}) {
        ASSERT_TRUE(player.HeadFor(pad, 20, 0.5f))
            << "stuck short of " << testing::PrintToString(pad);
        ASSERT_FALSE(Hero().states.isDead) << "fell off before " << testing::PrintToString(pad);
    }
    // The goal is taken on the way onto the last pad.
    player.HeadFor({110, 8, -512}, 20, 1);
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 700; }, 15));
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The course took %.0f s\n", seconds);
    EXPECT_FALSE(RepeatMissionManager::inst->missionOn);
}

TEST_F(Playthrough, AMissionIsGivenUpFromThePauseMenu) {
    OpenUpTo(Queued::Course);
    EnterCity();
    EXPECT_EQ(FindOnScreen("Give up"), nullptr) << "no mission, nothing to give up";
    TakeMission(places::kCourseStart);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    RunSeconds(3);

    hands.Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Give up")); }, 3));
    hands.Click(*FindOnScreen("Give up"));
    ASSERT_TRUE(RunUntil([&] { return !runner.missionOn; }, 10));
    RunSeconds(3);
    EXPECT_TRUE(runner.missionObjects.empty());
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(FindOnScreen("Resume"), nullptr) << "the pause menu is closed";
}

/// With boost, towards the ring, climbing or sinking to its height, until it counts.
bool FlyThrough(Playthrough& play, Player& player, Hands& hands, const Object& ring,
                const std::function<bool()>& reached, const std::function<void(float)>& run) {
    (void)play;
    hands.Hold(Key::W);
    hands.Hold(Key::LeftShift);
    for (int step = 0; step < 200 && !reached(); ++step) {
        const Vec3 at = ring.Position();
        const Vec3 here = player.Position();
        const Vec3 way{at.x - here.x, 0, at.z - here.z};
        if (Length(way) > 1) player.AimAt(here + Vec3{0, 1.7f, 0} + glm::normalize(way) * 500.0f);
        const bool climb = at.y > here.y + 0.3f;
        const bool sink = at.y < here.y - 1.5f;
        if (climb) hands.Hold(Key::Space);
        if (sink) hands.Hold(Key::LeftControl);
        run(0.1f);
        if (climb) hands.Lift(Key::Space);
        if (sink) hands.Lift(Key::LeftControl);
    }
    hands.Lift(Key::LeftShift);
    hands.Lift(Key::W);
    return reached();
}

TEST_F(Playthrough, MissionRings) {
    OpenUpTo(Queued::Rings);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kRingsStart), 3);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    Missions::JetpackMis& flight = runner.missions_Jetpack.front();
    const int before = Money();
    const float began = Clock::Now();
    float leastLeft = flight.startTime;
    for (int i = 0; i < std::ssize(flight.points); ++i) {
        ASSERT_TRUE(FlyThrough(
            *this, player, hands, *flight.points[i], [&] { return flight.mis_points[i]; },
            [&](float seconds) { RunSeconds(seconds); }))
            << "missed ring " << i << " with " << runner.timer << " s left";
        leastLeft = std::min(leastLeft, runner.timer);
    }
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 900; }, 15));
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The rings took %.0f s, with %.1f s to spare at the closest\n", seconds, leastLeft);
    EXPECT_FALSE(runner.missionOn);
}

TEST_F(Playthrough, MissionGunship) {
    // The carbine from the towers' roofs.
    Own(weapon_id::kM16, 900);
    OpenUpTo(Queued::Gunship);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kGunshipStart), 3);
    EXPECT_TRUE(warned) << "the battle asks before it begins";
    EXPECT_EQ(MessageOnScreen(), "Defeat helicopter!");
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    const Ref<Helicopter> gunship = runner.go->Get<Helicopter>();
    ASSERT_TRUE(gunship);
    // The vest that waits by the bandstand.
    EXPECT_TRUE(player.HeadFor({-121, 0.12f, -212}, 10, 0.5f));
    TakeFromPanel({"Light", "Carbine"});
    const int before = Money();
    const float began = Clock::Now();
    ASSERT_TRUE(RunUntil([&] { return gunship->canHit; }, 40));

    hands.Hold(Key::MouseRight);
    for (int burst = 0; burst < 400 && gunship && !gunship->death; ++burst) {
        player.BurstAt(gunship->Owner().Position(), burst);
        ASSERT_FALSE(Hero().states.isDead) << "shot down by the gunship";
    }
    hands.Lift(Key::MouseRight);
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1600; }, 20));
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The gunship took %.0f s, leaving him %d health and %d armour\n", seconds,
                Hero().curHealth, Hero().curArmor);
}

TEST_F(Playthrough, TheGunshipFallsToWhatLiesInThePark) {
    // Only the pistol of a new game.
    OpenUpTo(Queued::Gunship);
    EnterCity();
    int rounds = 0;
    ASSERT_FALSE(PlayerManager::inst->HaveWeapon(weapon_id::kM16, rounds));
    EXPECT_EQ(TakeMission(places::kGunshipStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Defeat helicopter!");
    const Ref<Helicopter> gunship = RepeatMissionManager::inst->go->Get<Helicopter>();
    ASSERT_TRUE(gunship);
    const int before = Money();
    const float began = Clock::Now();

    // The magazines in a ring round the bandstand, and the vest beside it.
    constexpr Vec3 kBandstand{-126, 0.12f, -210};
    constexpr int kMagazines = 8;
    constexpr float kRingMetres = 7;
    for (int i = 0; i < kMagazines; ++i) {
        const Vec3 magazine =
            kBandstand + Euler(0, 360.0f * i / kMagazines, 0) * kForward * kRingMetres;
        EXPECT_TRUE(player.HeadFor(magazine, 15, 0.5f)) << "magazine " << i;
    }
    EXPECT_TRUE(player.HeadFor({-121, 0.12f, -212}, 10, 0.5f));
    RunSeconds(0.3f);
    ASSERT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kM16, rounds));
    EXPECT_EQ(rounds, kMagazines * 30);
    TakeFromPanel({"Light", "Carbine"});
    ASSERT_EQ(Hero().curWeapon->w_actual->id, weapon_id::kM16);
    const auto RoundsInHand = [&] {
        return Hero().curWeapon->curAmmo + Hero().curWeapon->curCarrying;
    };
    EXPECT_EQ(RoundsInHand(), kMagazines * 30);
    ASSERT_TRUE(RunUntil([&] { return gunship->canHit; }, 40));

    hands.Hold(Key::MouseRight);
    for (int burst = 0; burst < 400 && gunship && !gunship->death; ++burst) {
        if (RoundsInHand() == 0) break;
        player.BurstAt(gunship->Owner().Position(), burst);
        ASSERT_FALSE(Hero().states.isDead) << "shot down by the gunship";
    }
    hands.Lift(Key::MouseRight);
    ASSERT_TRUE(!gunship || gunship->death) << "out of rounds with the gunship still up";
    const int left = RoundsInHand();
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1600; }, 20));
    EXPECT_FALSE(Hero().states.isDead);
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf(
        "The park's magazines brought it down in %.0f s, with %d rounds, %d health and %d "
        "armour left\n",
        seconds, left, Hero().curHealth, Hero().curArmor);
}

/// Where to hold the crosshair over a tank's tracks so that a rocket strikes its hull: rockets
/// leave the tube a metre below the line of sight, and fall as they fly.
float RocketAimHeight(float metres) {
    constexpr float kHull = 1.2f;
    constexpr float kBelowSight = 1.05f;
    constexpr float kFallPerSquareMetre = 1.0f / 3844;
    return kHull + kBelowSight + metres * metres * kFallPerSquareMetre;
}
/// A little inside what a tank sees, so that it turns its gun on him.
constexpr float kInsideSightMetres = 4;

TEST_F(Playthrough, MissionTanks) {
    OpenUpTo(Queued::Tanks);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kTanksStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Destroy enemy tanks");
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    const int before = Money();
    const float began = Clock::Now();
    // The launchers by the gate, one rocket each.
    for (const Place& launcher : places::kTanksLaunchers)
        EXPECT_TRUE(player.HeadFor(launcher.position, 5, 0.4f));
    RunSeconds(0.5f);
    int rockets = 0;
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kRpg, rockets));
    EXPECT_EQ(rockets, 4);
    std::vector<Ref<Object>> tanks;
    for (const Ref<Object>& spawned : runner.missionObjects)
        if (spawned && spawned->Get<Tank>()) tanks.push_back(spawned);
    ASSERT_EQ(tanks.size(), 3u);

    // The vest that waits inside the gate.
    EXPECT_TRUE(player.HeadFor(places::kTanksArmour.position, 10, 0.5f));
    TakeFromPanel({"Heavy", "Rocket launcher"});
    ASSERT_EQ(Hero().curWeapon->w_actual->id, weapon_id::kRpg);

    for (int i = 0; i < std::ssize(tanks); ++i) {
        const Ref<Object>& tank = tanks[i];
        const float metres =
            runner.missions_Tanks.front().tanks_pos.enemyTanks[i].vision - kInsideSightMetres;
        for (int shot = 0; shot < 2 && tank && tank->Get<Tank>()->health > 0; ++shot) {
            const Vec3 here = Level(player.Position());
            const Vec3 there = Level(tank->Position());
            if (Distance(here, there) > metres)
                player.HeadFor(there + Normalize(here - there) * metres, 30, 1);
            hands.Hold(Key::MouseRight);
            RunSeconds(0.5f);
            player.AimAt(tank->Position() + kUp * RocketAimHeight(metres));
            hands.Press(Key::MouseLeft);
            RunSeconds(2.5f);
            hands.Lift(Key::MouseRight);
            ASSERT_FALSE(Hero().states.isDead) << "shot by a tank";
            // The next rocket into the tube.
            hands.Press(Key::R);
            RunSeconds(1.6f);
        }
        EXPECT_FALSE(tank) << "still standing after two rockets";
    }
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 2000; }, 20));
    const float seconds = Clock::Now() - began;
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Tanks, 2000, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The tanks took %.0f s, leaving him %d health\n", seconds, Hero().curHealth);
}

/// Open ground in the old square, round the clock tower, and the street on its west side.
constexpr Vec2 kSquareMin{-94, 206};
constexpr Vec2 kSquareMax{-16, 258};
constexpr Vec2 kClockTower{-48, 232};
/// Near enough for the carbine to find a man on a ridge.
constexpr float kCarbineMetres = 30;

TEST_F(Playthrough, TheDepotIsTakenByStoppingACarOnItsMark) {
    // An empty city, so that the drive is all that there is to mind.
    save::kTrafficVehicles.Set(0);
    save::kTrafficPeople.Set(0);
    OpenUpTo(Queued::Tanks);
    EnterCity();
    Object& car = VehicleAt(places::kParkedCars[4]);
    player.PlaceAt(Beside(car, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(car));
    // Along the streets to the one in front of the depot, then in onto the mark.
    const Vec3 mark = places::kTanksStart.position;
    const std::optional<Vec3> street = NavMesh::Sample(mark, 40, kRoadMask);
    ASSERT_TRUE(street);
    const std::optional<Vec3> onRoad = NavMesh::Sample(player.Position(), 40, kRoadMask);
    ASSERT_TRUE(onRoad);
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(*onRoad, 5, 2));
    NavPath path;
    ASSERT_TRUE(NavMesh::FindPath(*onRoad, *street, kRoadMask, path));
    for (const Vec3 corner : path.corners) ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 8, 4));
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(mark, 3, 1));
    player.Stop();
    ASSERT_TRUE(RunUntil([] { return DialogueUp(); }, 3)) << "no talk for the driver";
    RunSeconds(1);
    Photograph("depot-by-car");
    EXPECT_EQ(ReadTalk(), 3);
    EXPECT_NE(Hero().curState, CharState::car) << "he stepped out for the talk";
    EXPECT_EQ(MessageOnScreen(), "Destroy enemy tanks");
}

TEST_F(Playthrough, MissionSnipers) {
    // The carbine from the towers' roofs.
    Own(weapon_id::kM16, 900);
    OpenUpTo(Queued::Snipers);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kSnipersStart), 3);
    EXPECT_EQ(MessageOnScreen(), "找出并惩罚所有杀手");
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    const int before = Money();
    const float began = Clock::Now();
    // The vest by the fountain.
    player.WalkTo(places::kSnipersArmour, 0.5f);
    TakeFromPanel({"Light", "Carbine"});
    std::vector<Ref<StatesManager>> snipers;
    for (const Ref<Object>& spawned : runner.missionObjects)
        if (spawned && spawned->Get<StatesManager>())
            snipers.push_back(spawned->Get<StatesManager>());
    ASSERT_EQ(snipers.size(), 3u);

    for (const Ref<StatesManager>& sniper : snipers) {
        // Across the square from him, and then bursts at him on his ridge.
        const Vec3 him = sniper->Owner().Position();
        const Vec2 ridge{him.x, him.z};
        const Vec2 spot = glm::clamp(ridge + glm::normalize(kClockTower - ridge) * kCarbineMetres,
                                     kSquareMin, kSquareMax);
        player.WalkTo(places::OnLand(spot.x, spot.y, 0), 1);
        hands.Hold(Key::MouseRight);
        for (int burst = 0; burst < 20 && !sniper->states.isDead; ++burst) {
            player.AimAt(sniper->Owner().Position() + kUp * 1.2f);
            player.Hold({Key::MouseLeft}, 0.4f);
            ASSERT_FALSE(Hero().states.isDead) << "shot from a roof";
        }
        hands.Lift(Key::MouseRight);
        EXPECT_TRUE(sniper->states.isDead) << "still up at " << testing::PrintToString(him);
    }
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1200; }, 20));
    const float seconds = Clock::Now() - began;
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Snipers, 1200, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The snipers took %.0f s, leaving him %d health\n", seconds, Hero().curHealth);
}

/// The tiers of the tower under a point, from the podium up.
std::vector<content::city::Building> TiersUnder(Vec3 point) {
    std::vector<content::city::Building> tiers;
    for (const content::city::Building& building : content::city::CityPlan().buildings) {
        if (building.kind == content::city::BuildingKind::Tower &&
            building.footprint.Contains({point.x, point.z}))
            tiers.push_back(building);
    }
    std::ranges::sort(tiers, {}, &content::city::Building::top);
    return tiers;
}

const Object& Camera() {
    return *GameManager::instance->playerCamera->camObst;
}

/// A point on a wall of the tier, above him, that the camera sees straight on and not too steeply.
std::optional<Vec3> WallInSight(const content::city::Building& tier, float above) {
    const Vec3 eye = Camera().Position();
    const Rect& plot = tier.footprint;
    const Vec2 middle = plot.Centre();
    const Vec2 half = plot.Size() / 2.0f;
    for (float height = tier.top - 1.5f; height > std::max(tier.base, above) + 1; height -= 2) {
        for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            for (const float along : {0.0f, 4.0f, -4.0f}) {
                const Vec2 across{-side.y, side.x};
                const Vec2 at = middle + side * half + across * along;
                const Vec3 point{at.x, height, at.y};
                const Vec3 way = point - eye;
                if (glm::dot(Vec2{way.x, way.z}, side) > 0) continue;
                if (Degrees(std::atan2(way.y, Length(Level(way)))) > 60) continue;
                const auto hit =
                    Physics::Raycast(eye, way, Length(way) + 1, MaskOf(layers::kDefault));
                if (hit && Distance(hit->point, point) < 0.6f && std::abs(hit->normal.y) < 0.05f)
                    return point;
            }
        }
    }
    return {};
}

/// Throws the hook at the tower's walls and climbs, tier by tier, until he stands on its top.
bool Scale(Player& player, Hands& hands,
           const std::function<bool(std::function<bool()>, float)>& until,
           const std::vector<content::city::Building>& tiers) {
    const auto& hero = [&]() -> StatesManager& { return player.Hero(); };
    for (int hook = 0; hook < 8; ++hook) {
        if (player.Position().y > tiers.back().top - 0.5f) return true;
        std::optional<Vec3> wall;
        for (auto tier = tiers.rbegin(); tier != tiers.rend() && !wall; ++tier) {
            if (tier->top > player.Position().y + 1) wall = WallInSight(*tier, player.Position().y);
        }
        if (!wall) return false;
        player.AimAt(*wall);
        hands.Press(Key::Q);
        if (!until([&] { return hero().curState == CharState::climb; }, 5)) continue;
        hands.Hold(Key::W);
        until([&] { return hero().curState == CharState::climbUp; }, 40);
        hands.Lift(Key::W);
        until([&] { return hero().curState == CharState::normal && GroundStay::ground; }, 5);
    }
    return player.Position().y > tiers.back().top - 0.5f;
}

/// The middle of the streets in front of the two rows of towers.
constexpr float kStreetZ = 92;
/// Where he walks to off a roof, out from the tower's foot. Nobody is hurt by a fall.
constexpr float kStepOutMetres = 5;

using Until = std::function<bool(std::function<bool()>, float)>;

/// From the street where the hunt put him: the nearest stone of those left, up its tower by the
/// rope, onto its roof, then off the front edge and down into the street again, until all four
/// are taken.
void HuntDiamonds(Player& player, Hands& hands, const Until& until) {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    std::vector<Ref<Object>> diamonds = runner.missionObjects;
    ASSERT_EQ(diamonds.size(), 4u);

    while (!diamonds.empty()) {
        std::ranges::sort(diamonds, {}, [&](const Ref<Object>& diamond) {
            return Distance(Level(diamond->Position()), Level(player.Position()));
        });
        const Vec3 diamond = diamonds.front()->Position();
        const std::vector<content::city::Building> tiers = TiersUnder(diamond);
        ASSERT_FALSE(tiers.empty());
        // Along the street in front of the row, to the foot of the tower.
        const Rect& podium = tiers.front().footprint;
        player.WalkTo(places::OnLand(diamond.x, diamond.z < 0 ? -kStreetZ : kStreetZ, 0), 1.5f);
        ASSERT_TRUE(Scale(player, hands, until, tiers))
            << "not on top of the tower under " << testing::PrintToString(diamond) << ", at "
            << testing::PrintToString(player.Position());
        const int counted = runner.counter;
        // Round whatever stands on the roof in the way: a sign, a hut, a tank.
        for (const float aside : {0.0f, 9.0f, -9.0f}) {
            if (aside != 0) {
                const Vec3 here = player.Position();
                player.HeadFor({here.x, here.y, diamond.z + aside}, 8, 0.5f);
                player.HeadFor({diamond.x, diamond.y, diamond.z + aside}, 10, 0.5f);
            }
            if (player.HeadFor(diamond, 10, 0.3f)) break;
        }
        ASSERT_TRUE(until([&] { return runner.counter > counted; }, 2))
            << "the diamond at " << testing::PrintToString(diamond) << " is not taken; he is at "
            << testing::PrintToString(player.Position());
        diamonds.erase(diamonds.begin());
        if (diamonds.empty()) break;

        // Off the roof's front edge, over the street that the row faces, and down tier by tier.
        const float front =
            diamond.z < 0 ? podium.min.y - kStepOutMetres : podium.max.y + kStepOutMetres;
        for (int drop = 0; drop < 4 && player.Position().y > 1; ++drop) {
            player.HeadFor({diamond.x, 0, front}, 20, 0.5f);
            (void)until([] { return GroundStay::ground; }, 8);
        }
        ASSERT_LT(player.Position().y, 1) << "not down in the street";
        ASSERT_FALSE(player.Hero().states.isDead);
    }
}

/// The hunt picks one of its two rows of towers at random, south or north of the avenue. Each of
/// these seeds of the game makes it pick one of them.
struct DiamondRow {
    const char* name;
    std::uint64_t seed;
    /// Of the street where the hunt puts him.
    float startZ;
};

class MissionDiamonds : public Playthrough, public testing::WithParamInterface<DiamondRow> {};

TEST_P(MissionDiamonds, AreFoundByTheRopeAndClimbing) {
    const DiamondRow& row = GetParam();
    options.seed = row.seed;
    Relaunch();
    OpenUpTo(Queued::Diamonds);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kDiamondsStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Find all diamonds!");
    ASSERT_NEAR(player.Position().z, row.startZ, 5) << "not in front of the " << row.name << " row";
    const int before = Money();
    const float began = Clock::Now();

    HuntDiamonds(player, hands,
                 [&](std::function<bool()> done, float most) { return RunUntil(done, most); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 500; }, 20));
    const float seconds = Clock::Now() - began;
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Diamonds, 500, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The diamonds on the %s row took %.0f s\n", row.name, seconds);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, MissionDiamonds,
                         testing::Values(DiamondRow{"South", 1, -84}, DiamondRow{"North", 2, 84}),
                         [](const testing::TestParamInfo<DiamondRow>& info) {
                             return info.param.name;
                         });

/// How a player loses each mission: in the water under the course, when the rings' clock runs out,
/// or under enemy fire. The diamond hunt cannot fail, and nothing on its roofs hurts him, so there
/// he turns on a passer-by and dies at the hands of the police.
enum class Downfall {
    FallsInTheWater,
    StandsInTheOpen,
    TurnsOnAPasserBy,
    WaitsForTheClock,
};

struct Loss {
    const char* name;
    Queued queued;
    content::Place start;
    Downfall downfall;
    /// Where he stands and waits to be shot.
    Vec3 open{0};
};

class MissionRetryAndGiveUp : public Playthrough, public testing::WithParamInterface<Loss> {
protected:
    /// Until the death panel offers a retry. False if it never does.
    bool Die() {
        switch (GetParam().downfall) {
            case Downfall::FallsInTheWater:
                // Off the side of the course's first beam.
                EXPECT_TRUE(player.HeadFor({27, 0.1f, -506}, 10, 0.8f));
                player.HeadFor({36, -2, -495}, 8, 0.5f);
                break;
            case Downfall::StandsInTheOpen:
                player.WalkTo(places::OnLand(GetParam().open.x, GetParam().open.z, 0), 1.5f);
                break;
            case Downfall::TurnsOnAPasserBy: ShootAPasserBy(); break;
            case Downfall::WaitsForTheClock: break;
        }
        return RunUntil([] { return static_cast<bool>(FindOnScreen("Retry")); }, 150);
    }

    /// The pistol on the nearest walker, until the police want him. One who runs off beyond
    /// reach and out of sight is given up for whoever is then the nearest.
    void ShootAPasserBy() {
        constexpr float kGivesUpMetres = 25;
        TakeFromPanel({"Pistols", "Pistol"});
        ASSERT_TRUE(RunUntil([] { return !street::Walkers().empty(); }, 10)) << "nobody about";
        Ref<StatesManager> victim = street::Walkers().front()->Owner().Get<StatesManager>();
        hands.Hold(Key::MouseRight);
        for (int shot = 0; shot < 40 && PoliceManager::inst->stars == 0; ++shot) {
            const bool gone =
                !victim->Owner().IsActive() ||
                (!victim->states.isDead && street::MetresFromPlayer(*victim) > kGivesUpMetres);
            if (gone && !street::Walkers().empty())
                victim = street::Walkers().front()->Owner().Get<StatesManager>();
            if (Hero().curWeapon->curAmmo == 0) {
                hands.Press(Key::R);
                RunSeconds(2);
            }
            const Vec3 him = victim->Owner().Position();
            if (Distance(him, player.Position()) > 12) player.HeadFor(him, 3, 8);
            // A walker moves on while the crosshair comes round, so it is set on him again.
            const auto chest = [&] {
                return victim->Owner().Position() + kUp * (victim->states.isDead ? 0.3f : 1.2f);
            };
            player.AimAt(chest());
            player.AimAt(chest());
            hands.Press(Key::MouseLeft);
            RunSeconds(0.4f);
        }
        hands.Lift(Key::MouseRight);
        EXPECT_GT(PoliceManager::inst->stars, 0) << "nobody came for him";
    }

    static int Rockets() {
        int rockets = 0;
        (void)PlayerManager::inst->HaveWeapon(weapon_id::kRpg, rockets);
        return rockets;
    }
};

TEST_P(MissionRetryAndGiveUp, AfterADeath) {
    const Loss& loss = GetParam();
    const bool busyStreets = loss.downfall == Downfall::TurnsOnAPasserBy;
    if (busyStreets) {
        save::kTrafficPeople.Reset();
        save::kTrafficVehicles.Reset();
        Own(weapon_id::kPistol, 36);
    }
    OpenUpTo(loss.queued);
    EnterCity();
    const int rocketsBefore = Rockets();
    TakeMission(loss.start);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    RunSeconds(1);
    const int before = Money();
    const Vec3 began = player.Position();
    const auto placed = [&] {
        return std::ranges::count_if(runner.missionObjects,
                                     [](const Ref<Object>& o) { return bool(o); });
    };
    const auto spawned = placed();

    ASSERT_TRUE(Die()) << "he never died";
    hands.Click(*FindOnScreen("Retry"));
    ASSERT_TRUE(RunUntil([&] { return runner.missionOn && !Hero().states.isDead; }, 10));
    RunSeconds(3);
    EXPECT_TRUE(runner.second);
    EXPECT_EQ(runner.counter, 0);
    EXPECT_EQ(placed(), spawned) << "what the mission placed is back";
    EXPECT_EQ(Rockets(), rocketsBefore) << "the rockets he had before the talk are his again";
    if (loss.queued == Queued::Tanks) {
        // The launchers by the gate are back, one rocket each.
        for (const Place& launcher : places::kTanksLaunchers)
            EXPECT_TRUE(player.HeadFor(launcher.position, 5, 0.4f));
        EXPECT_EQ(Rockets(), rocketsBefore + 4);
        EXPECT_TRUE(player.HeadFor(began, 10, 1));
    }
    EXPECT_EQ(PoliceManager::inst->stars, 0);
    if (loss.queued == Queued::Diamonds) {
        // Either row, picked anew.
        EXPECT_NEAR(std::abs(player.Position().z), std::abs(began.z), 5);
    } else {
        EXPECT_LT(Distance(Level(player.Position()), Level(began)), 10) << "back at the start";
    }

    if (busyStreets) {
        // A retry leaves the city empty, so nobody is about to pick a fight with: he gives up
        // from the pause menu instead.
        EXPECT_TRUE(street::Walkers().empty());
        hands.Press(Key::Escape);
    } else {
        ASSERT_TRUE(Die()) << "he never died the second time";
    }
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Give up")); }, 10));
    hands.Click(*FindOnScreen("Give up"));
    ASSERT_TRUE(RunUntil([&] { return !runner.missionOn; }, 10));
    RunSeconds(3);
    EXPECT_TRUE(runner.missionObjects.empty());
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(save::kMissionQueue.Get(), static_cast<int>(loss.queued)) << "a loss opens nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Playthrough, MissionRetryAndGiveUp,
    testing::Values(
        Loss{"Diamonds", Queued::Diamonds, places::kDiamondsStart, Downfall::TurnsOnAPasserBy},
        Loss{"Course", Queued::Course, places::kCourseStart, Downfall::FallsInTheWater},
        Loss{"Rings", Queued::Rings, places::kRingsStart, Downfall::WaitsForTheClock},
        Loss{"Snipers",
             Queued::Snipers,
             places::kSnipersStart,
             Downfall::StandsInTheOpen,
             {-46, 0, 240}},
        Loss{"Gunship", Queued::Gunship, places::kGunshipStart, Downfall::StandsInTheOpen,
             places::kGunshipSite.position},
        Loss{
            "Tanks", Queued::Tanks, places::kTanksStart, Downfall::StandsInTheOpen, {280, 0, 300}}),
    [](const testing::TestParamInfo<Loss>& info) { return info.param.name; });

}  // namespace
