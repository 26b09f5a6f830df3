#include "character/body/GroundStay.h"
#include "character/control/CameraHandler.h"
#include "content/city/Places.h"
#include "content/city/plan/Plan.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Physics.h"
#include "playthroughs/Playthrough.h"
#include "vehicles/tank/Tank.h"

namespace {

using namespace Corvane;
namespace places = content::places;

/// With boost, towards the ring, climbing or sinking to its height, until it counts.
bool FlyThrough(Player& player, Hands& hands, const Object& ring,
                const std::function<bool()>& reached, const std::function<void(float)>& run) {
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

const Object& ViewCamera() {
    return *GameManager::instance->playerCamera->camObst;
}

/// A point on a wall of the tier, above him, that the camera sees straight on and not too steeply.
std::optional<Vec3> WallInSight(const content::city::Building& tier, float above) {
    const Vec3 eye = ViewCamera().Position();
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

/// The middle of the streets in front of the two rows of towers.
constexpr float kStreetZ = 92;
/// Where he walks to off a roof, out from the tower's foot. Nobody is hurt by a fall.
constexpr float kStepOutMetres = 5;

/// Open ground in the old square, round the clock tower, and the street on its west side.
constexpr Vec2 kSquareMin{-94, 206};
constexpr Vec2 kSquareMax{-16, 258};
constexpr Vec2 kClockTower{-48, 232};
/// Near enough for the carbine to find a man on a ridge.
constexpr float kCarbineMetres = 30;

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

}  // namespace

void Playthrough::CrossTheCourse() {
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
}

void Playthrough::FlyTheRings(float& leastLeft) {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    Missions::JetpackMis& flight = runner.missions_Jetpack.front();
    leastLeft = flight.startTime;
    for (int i = 0; i < std::ssize(flight.points); ++i) {
        ASSERT_TRUE(FlyThrough(
            player, hands, *flight.points[i], [&] { return flight.mis_points[i]; },
            [&](float seconds) { RunSeconds(seconds); }))
            << "missed ring " << i << " with " << runner.timer << " s left";
        leastLeft = std::min(leastLeft, runner.timer);
    }
}

bool Playthrough::Scale(const std::vector<content::city::Building>& tiers) {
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
        if (!RunUntil([&] { return hero().curState == CharState::climb; }, 5)) continue;
        hands.Hold(Key::W);
        (void)RunUntil([&] { return hero().curState == CharState::climbUp; }, 40);
        hands.Lift(Key::W);
        (void)RunUntil([&] { return hero().curState == CharState::normal && GroundStay::ground; },
                       5);
    }
    return player.Position().y > tiers.back().top - 0.5f;
}

void Playthrough::HuntDiamonds() {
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
        ASSERT_TRUE(Scale(tiers)) << "not on top of the tower under "
                                  << testing::PrintToString(diamond) << ", at "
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
        ASSERT_TRUE(RunUntil([&] { return runner.counter > counted; }, 2))
            << "the diamond at " << testing::PrintToString(diamond) << " is not taken; he is at "
            << testing::PrintToString(player.Position());
        diamonds.erase(diamonds.begin());
        if (diamonds.empty()) break;

        // Off the roof's front edge, over the street that the row faces, and down tier by tier.
        const float front =
            diamond.z < 0 ? podium.min.y - kStepOutMetres : podium.max.y + kStepOutMetres;
        for (int drop = 0; drop < 4 && player.Position().y > 1; ++drop) {
            player.HeadFor({diamond.x, 0, front}, 20, 0.5f);
            (void)RunUntil([] { return GroundStay::ground; }, 8);
        }
        ASSERT_LT(player.Position().y, 1) << "not down in the street";
        ASSERT_FALSE(Hero().states.isDead);
    }
}

void Playthrough::ShootTheSnipers() {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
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
}

void Playthrough::GatherTheParkMagazines() {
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
}

int Playthrough::RoundsInHand() const {
    return Hero().curWeapon->curAmmo + Hero().curWeapon->curCarrying;
}

void Playthrough::FightTheGunship() {
    const Ref<Helicopter> gunship = RepeatMissionManager::inst->go->Get<Helicopter>();
    ASSERT_TRUE(gunship);
    ASSERT_TRUE(RunUntil([&] { return gunship->canHit; }, 40));
    hands.Hold(Key::MouseRight);
    for (int burst = 0; burst < 400 && gunship && !gunship->death && RoundsInHand() > 0; ++burst) {
        player.BurstAt(gunship->Owner().Position(), burst);
        if (Hero().states.isDead) break;
    }
    hands.Lift(Key::MouseRight);
    ASSERT_FALSE(Hero().states.isDead) << "shot down by the gunship";
    ASSERT_TRUE(!gunship || gunship->death) << "out of rounds with the gunship still up";
}

void Playthrough::PickUpTheDepotLaunchers() {
    // By the gate, one rocket each.
    for (const Place& launcher : places::kTanksLaunchers)
        EXPECT_TRUE(player.HeadFor(launcher.position, 5, 0.4f));
    RunSeconds(0.5f);
}

void Playthrough::DestroyTheTanks() {
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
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
}
