/*
 * Puts tanks within reach of the hero and checks how they right themselves, burn, blow up, notice
 * him and lose him again. Spawn empties their weapon lists, so fire is counted through an event of
 * the hero's and not by damage. HitVehicle both takes health and provokes a tank. Limits in time
 * and health are probed just before and just after they are reached.
 */
#include "content/effects/Effects.h"
#include "content/vehicles/Craft.h"
#include "game/HubTest.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/BoxCollider.h"
#include "population/pools/ObjectPooler.h"
#include "vehicles/tank/AITank.h"
#include "vehicles/tank/Tank.h"

namespace {

using namespace Corvane;

/// On level ground, with guns that make their noise but have no shells.
class TankTest : public HubTest {
protected:
    TankTest() {
        Object::Create("Ground").Add<BoxCollider>(Vec3{400, 2, 400}, -kUp);
        // Counts each raising of the event and ignores its arguments, so the shooter is not told
        // apart.
        hero->shootEvent.Add(*hero, [this](StatesManager&, Ref<Object>, bool, bool) { ++shots; });
    }

    static Tank& Spawn(const Recipe& recipe, Vec3 position, Quat rotation = kNoRotation) {
        Tank& tank = *Object::Spawn(recipe, position, rotation).Get<Tank>();
        tank.WeaponLists.clear();
        return tank;
    }

    int shots = 0;
};

TEST_F(TankTest, RightsItselfAfterThreeSecondsOnItsRoof) {
    Tank& tank = Spawn(content::craft::OwnTank(), {0, 2.5f, 30}, Euler(0, 40, 180));
    // 178 steps stop just short of three seconds at 60 a second, and the four below pass the mark.
    for (int step = 0; step < 178; ++step) tank.Move({1, 1});
    EXPECT_LT(tank.Owner().Up().y, -0.99f);
    for (int step = 0; step < 4; ++step) tank.Move({0, 0});
    EXPECT_GT(tank.Owner().Up().y, 0.99f);
    EXPECT_NEAR(tank.Owner().EulerAngles().y, 40, 0.1f);
    EXPECT_NEAR(tank.Owner().Position().y, 3, 0.01f);
}

TEST_F(TankTest, SmokesAtAFifthOfItsHealthAndThrowsItsTurretWhenItBlowsUp) {
    Build([](Object& root) { content::AddEffectPools(root.Add<ObjectPooler>()); });
    const Ref<Tank> tank = Spawn(content::craft::MissionTank(), {0, 0, 60});
    const Ref<Object> smoke = tank->smokeParticle;
    tank->InitHP(100);
    // Leaves 21 of 100, just over a fifth; the next point makes it exactly 20, which already has
    // to smoke.
    tank->HitVehicle(79);
    EXPECT_FALSE(smoke->IsActive());
    tank->HitVehicle(1);
    EXPECT_TRUE(smoke->IsActive());

    tank->HitVehicle(20);
    RunSeconds(0.6f);
    EXPECT_FALSE(tank);
    // The turret is reached through the smoke's parent because the tank reference is empty by now.
    const Object& turret = *smoke->Parent()->Child(0);
    EXPECT_GT(turret.Position().y, 4);
    EXPECT_LT(turret.Up().y, 0.7f);
}

TEST_F(TankTest, MissionTankNeedsAClearViewButOnceAlertNoNearness) {
    const auto& missions = Object::Create("Missions").Add<RepeatMissionManager>();
    Tank& tank = Spawn(content::craft::MissionTank(), {0, 0, 60});
    tank.Owner().Get<AITank>()->Init(30);
    RunSeconds(10);
    EXPECT_EQ(shots, 0) << "He is too far away to be noticed";

    Object& wall = Object::Create("Wall");
    wall.Add<BoxCollider>(Vec3{10, 10, 1}, Vec3{0, 5, 30});
    tank.HitVehicle(1);
    RunSeconds(10);
    EXPECT_EQ(shots, 0);

    wall.DestroyNow();
    RunSeconds(64);
    // At one shot in two seconds, 64 seconds give about 32.
    EXPECT_NEAR(shots, 30, 10) << "A shot every other second";

    tank.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(missions.counter, 1);
}

TEST_F(TankTest, ProvokedGuardFiresAndShowsOnTheMapUntilHeHasKeptAway) {
    minimap->enemyIcon = Empty("Icon");
    Tank& tank = Spawn(content::craft::GuardTank(), {0, 0, 65});
    RunSeconds(5);
    EXPECT_EQ(shots, 0);

    tank.HitVehicle(1);
    RunSeconds(20);
    EXPECT_EQ(shots, 7);
    EXPECT_TRUE(minimap->IconOf(tank.Owner()));

    hero->Owner().SetPosition({0, 0, -30});
    // Nine seconds keep the icon and eleven lose it, so the limit lies between.
    RunSeconds(9);
    EXPECT_TRUE(minimap->IconOf(tank.Owner()));
    RunSeconds(2);
    EXPECT_FALSE(minimap->IconOf(tank.Owner()));
    EXPECT_EQ(shots, 7);
}

}  // namespace
