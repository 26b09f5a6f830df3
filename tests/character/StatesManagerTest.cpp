/*
 * Tries the rules of the body on the real hero and on a bystander: armour, death and revival,
 * reloading, kicks, the camera, the blob shadow and burning. Some tests call StatesManager
 * directly and others go through simulated keys, but both need EnterCity first, because the hero
 * lives there. Tables of cases share one hero, so each loop puts back the state its next case
 * starts from. Reports of a death are caught by an AnalyticsWatch, which has to exist before he
 * dies.
 */
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/jetpack/JetPackPlayer.h"
#include "game/hub/GameManager.h"
#include "game/menus/settings/Settings.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Playthrough.h"
#include "support/AnalyticsWatch.h"

namespace Corvane {
namespace {

using ExplosFrom = StatesManager::ExplosFrom;
using testing::ElementsAre;

/// The rules of the body, called directly on the real hero.
using HeroBody = Playthrough;

// No random part in the damage, so the tables can compare exact numbers.
RuntimeWeapon WeaponOf(float damage) {
    return {.w_actual =
                std::make_shared<Weapon>(Weapon{.id = 7, .damage = damage, .randomDamage = 0})};
}

TEST_F(HeroBody, ArmourAbsorbsFirstAndGodModeStopsOnlyRealHarm) {
    struct Case {
        const char* what;
        bool godMod;
        std::function<void(StatesManager&)> harm;
        int armour;
        int health;
    };
    // The damage is captured by value because the returned function is run later, from the loop
    // over the cases.
    const auto shot = [](float damage) {
        return [damage](StatesManager& hero) {
            hero.GetHit(WeaponOf(damage), Fraction::Enemy, StatesManager::DeathKind::People, {});
        };
    };
    const auto blast = [](float damage, Fraction side, bool real) {
        return
            [=](StatesManager& hero) { hero.ExplosionHit(damage, side, ExplosFrom::Rocket, real); };
    };
    // Each case starts with 20 armour and 100 health. A shot of 35 uses up the 20 and takes the
    // other 15 from his health, leaving 85. A shot of 2.5 counts as 2, leaving 18 armour. His own
    // blast of 199 shrinks to 39.8 and counts as 40, so 20 goes to the armour and 20 to his
    // health. Negative damage counts as none. God mode stops a blast only when its last argument
    // is true.
    const Case cases[]{
        {"within the armour", false, shot(15), 5, 100},
        {"through the armour", false, shot(35), 0, 85},
        {"a half rounds to even", false, shot(2.5f), 18, 100},
        {"his own blast is a fifth", false, blast(199, Fraction::Friend, true), 0, 80},
        {"a blast never heals", false, blast(-30, Fraction::Enemy, true), 20, 100},
        {"friends do not burn", false, &StatesManager::FlameHit, 20, 100},
        {"a god is not shot", true, shot(35), 20, 100},
        {"a god is not blown up", true, blast(35, Fraction::Enemy, true), 20, 100},
        {"a god is still kicked", true, blast(35, Fraction::Enemy, false), 0, 85},
    };
    EnterCity();
    for (const Case& each : cases) {
        // The huge amount must be capped at his full health without overflowing. It undoes the
        // harm of the case before.
        Hero().TakeHeal(INT_MAX);
        Hero().curArmor = 20;
        Hero().godMod = each.godMod;
        each.harm(Hero());
        EXPECT_EQ(Hero().curArmor, each.armour) << each.what;
        EXPECT_EQ(Hero().curHealth, each.health) << each.what;
    }
}

TEST_F(HeroBody, HeDiesOnceAndIsPutTogetherAgain) {
    EnterCity();
    const AnalyticsWatch analytics;
    const std::size_t bones = Hero().ragdollRigids.size();
    std::vector<Fraction> deaths;
    Hero().deathEvent.Add(Hero(), [&](Fraction side) { deaths.push_back(side); });
    // Gives the capsule other measures, which his revival has to undo: the last line of the test
    // wants the radius of 0.3 back.
    Hero().ColliderValue(0.88f, 0.6f, kUp);

    Hero().ExplosionHit(999, Fraction::Friend, ExplosFrom::Rocket, true);
    // He is already dead, so neither this blast nor the death in a vehicle may raise the event or
    // send a report again. The one event that is raised names the enemy, although the blast came
    // from his own side.
    Hero().ExplosionHit(999, Fraction::Friend, ExplosFrom::Rocket, true);
    Hero().DeathInVehicle(Fraction::Enemy);
    EXPECT_THAT(deaths, ElementsAre(Fraction::Enemy));
    EXPECT_THAT(analytics.Sent(), ElementsAre("death_from_explosion", "death_without_mis"));
    RunSeconds(1.9f);
    // 1.9 s after his death the pelvis is still low, with the body on the ground. Two seconds
    // later he must be standing again.
    EXPECT_LT(Hero().pelColPos->Position().y, 0.5f);

    RunSeconds(2);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_GT(Hero().pelColPos->Position().y, 0.9f);
    // Going limp and getting up again must neither add nor lose a rigid body of the ragdoll, or
    // the list would change with each death.
    EXPECT_EQ(Hero().ragdollRigids.size(), bones);
    EXPECT_FLOAT_EQ(Hero().cc->Radius(), 0.3f);
}

TEST_F(HeroBody, HisDeathIsReportedByItsKindAndHisMission) {
    using DeathKind = StatesManager::DeathKind;
    // Waits until the routine of the previous death has ended, because a dead hero does not die
    // again. The watch is created only then, so it holds the reports of this death alone.
    const auto reportOf = [&](const std::function<void()>& death) {
        EXPECT_TRUE(RunUntil([] { return !PlayerManager::inst->deathIE.IsRunning(); }, 5));
        const AnalyticsWatch analytics;
        death();
        return analytics.Sent();
    };
    const auto shotBy = [&](DeathKind kind) {
        // The kind is captured by value, since the parameter is gone by the time the function is
        // called.
        return [&, kind] { Hero().GetHit(WeaponOf(999), Fraction::Enemy, kind, {}); };
    };
    EnterCity();
    EXPECT_THAT(reportOf(shotBy(DeathKind::Police)),
                ElementsAre("death_from_police", "death_without_mis"));
    // A tank's blast sends no report of its kind, only the one about the mission. A death in a car
    // is the opposite: it sends its kind and nothing about a mission.
    EXPECT_THAT(
        reportOf([&] { Hero().ExplosionHit(999, Fraction::Enemy, ExplosFrom::Tank, true); }),
        ElementsAre("death_without_mis"));
    EXPECT_THAT(reportOf([&] { Hero().DeathInVehicle(Fraction::Enemy); }),
                ElementsAre("death_in_car"));

    if (!RepeatMissionManager::inst) Object::Create("Missions").Add<RepeatMissionManager>();
    const auto shotAmongSnipers = [&] {
        // Set inside the death itself, so the mission is switched on only after the previous death
        // is over.
        RepeatMissionManager::inst->missionOn = true;
        RepeatMissionManager::inst->currentMission.repeatMission = RepeatMissions::Snipers;
        shotBy(DeathKind::People)();
    };
    EXPECT_THAT(reportOf(shotAmongSnipers), ElementsAre("death_from_people", "mis_Sniper_death"));
}

TEST_F(HeroBody, OneSwimStrokeIsHeardInEachCycle) {
    EnterCity();
    int strokes = 0;
    // Samples the animation at 0.05, 0.15 and so on up to 2.95, which makes three full cycles. The
    // extra 0.05 keeps the samples away from the point where one cycle turns into the next.
    for (int tenth = 0; tenth < 30; ++tenth) {
        Hero().anim->Play("Locomotion Normal", 0, static_cast<float>(tenth) / 10 + 0.05f);
        // Silences the step before, so that IsPlaying tells whether this very call started a
        // sound.
        Hero().source->Stop();
        Hero().Swimstep();
        strokes += Hero().source->IsPlaying();
    }
    EXPECT_EQ(strokes, 3);
}

TEST_F(HeroBody, AShotFromTheHipWaitsForTheWeaponAndAnEmptyOneReloads) {
    Own(weapon_id::kPistol, 0);
    EnterCity();
    Hero().EquipRuntimeWeapon(weapon_id::kPistol);
    RuntimeWeapon& pistol = *Hero().curWeapon;
    // Two rounds in the magazine and three carried are enough to fire from the hip, fire aimed,
    // run dry and reload.
    pistol.curAmmo = 2;
    pistol.curCarrying = 3;
    RunSeconds(0.5f);

    hands.Press(Key::MouseLeft);
    // From the hip the round leaves between 0.2 and 0.4 s after the press, so at this point both
    // are still in the magazine.
    RunSeconds(0.2f);
    EXPECT_EQ(pistol.curAmmo, 2);
    RunSeconds(0.2f);
    EXPECT_EQ(pistol.curAmmo, 1);

    RunSeconds(1);
    hands.Hold(Key::MouseRight);
    hands.Press(Key::MouseLeft);
    EXPECT_EQ(pistol.curAmmo, 0) << "An aimed shot leaves at once";
    // Pressing on an empty magazine reloads instead of firing. The three carried rounds are
    // counted in at once, while the reload itself goes on.
    hands.Press(Key::MouseLeft);
    EXPECT_EQ(pistol.curAmmo, 3);
    EXPECT_EQ(pistol.curCarrying, 0);
    // The trigger stays down during the reload and must not fire, although the magazine already
    // holds rounds.
    player.Hold({Key::MouseLeft}, 1.3f);
    EXPECT_EQ(pistol.curAmmo, 3) << "He fired while reloading";
}

TEST_F(HeroBody, AReloadTakesOnlyWhatTheMagazineLacksAndTheSameWeaponIsNoChange) {
    struct Case {
        int loaded;
        int carried;
        int afterLoaded;
        int afterCarried;
        bool busy;
    };
    // The magazine takes 30. With 25 loaded it lacks 5: carrying 3 gives 28 and 0, and carrying
    // 100 gives 30 and 95. A full magazine starts no reload, so he is not kept busy.
    const Case cases[]{{25, 3, 28, 0, true}, {25, 100, 30, 95, true}, {30, 40, 30, 40, false}};
    Own(weapon_id::kM16, 30);
    EnterCity();
    Hero().EquipRuntimeWeapon(weapon_id::kM16);
    RuntimeWeapon& rifle = *Hero().curWeapon;
    ASSERT_EQ(rifle.w_actual->magazineAmmo, 30);
    RunSeconds(0.5f);
    Hero().EquipRuntimeWeapon(weapon_id::kM16);
    EXPECT_FALSE(Hero().states.isInteracting) << "Taking what he holds took time";
    EXPECT_TRUE(rifle.m_instance->IsActive());

    for (const Case& each : cases) {
        rifle.curAmmo = each.loaded;
        rifle.curCarrying = each.carried;
        Hero().Reload();
        EXPECT_EQ(rifle.curAmmo, each.afterLoaded) << each.carried;
        EXPECT_EQ(rifle.curCarrying, each.afterCarried) << each.carried;
        EXPECT_EQ(Hero().states.isInteracting, each.busy) << each.carried;
        // Lets the reload finish. Otherwise he would still be busy when the full magazine is
        // tried, and that case would fail.
        RunSeconds(2);
    }
}

TEST_F(HeroBody, AKickStopsHimWalkingButNotFalling) {
    EnterCity();
    player.PlaceAt(content::places::OnRoad(-165, 0, 90));
    hands.Hold(Key::W);
    RunSeconds(1);
    hands.Press(Key::V);
    RunSeconds(0.2f);
    // W is still held here, so it is the kick that stops him. Only the horizontal speed is looked
    // at.
    EXPECT_LT(Length(Level(Hero().rigid->Velocity())), 0.05f);
    hands.Lift(Key::W);
    RunSeconds(2);

    player.PlaceAt({content::places::kHotelRoof.position, 270});
    hands.Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Hero().isFalling; }, 5));
    hands.Lift(Key::W);
    const float height = player.Position().y;
    hands.Press(Key::V);
    // Makes sure the kick was accepted in the air. Without it the drop measured below would say
    // nothing about kicking.
    ASSERT_TRUE(Hero().states.isInteracting);
    RunSeconds(0.5f);
    EXPECT_LT(player.Position().y, height - 2) << "The kick held him up in the air";
}

TEST_F(HeroBody, TheCameraKeepsItsTiltInBoundsAndSwingsBehindAnIdlePlayer) {
    EnterCity();
    const CameraHandler& rig = *GameManager::instance->playerCamera;
    const auto yawOffTheHero = [&] {
        return Angle(rig.Owner().Forward(), Hero().Owner().Forward());
    };
    // The upward move is far larger than the tilt allows, so the pivot must stop at maxAngle. The
    // sideways part turns the view away from his back.
    hands.MoveMouse({700, -50'000});
    RunSeconds(9);
    // After 9 s without input the camera has not yet swung back, and after 15 s it is behind him
    // and level. The delay before it returns must end between the two.
    EXPECT_NEAR(rig.pivot->LocalEuler().x, rig.values.maxAngle, 0.01f);
    EXPECT_GT(yawOffTheHero(), 40);
    RunSeconds(6);
    EXPECT_LT(yawOffTheHero(), 1);
    EXPECT_LT(rig.pivot->LocalEuler().x, 1);
}

TEST_F(HeroBody, AimingSlowsTheViewAndTheScopeSlowsItOnceMore) {
    Own(weapon_id::kPistol, 12);
    Own(weapon_id::kSniper, 5);
    EnterCity();
    const CameraHandler& rig = *GameManager::instance->playerCamera;
    const auto turnWith = [&](int weaponId, bool aims) {
        Hero().EquipRuntimeWeapon(weapon_id::kPistol);
        Hero().EquipRuntimeWeapon(weaponId);
        if (aims) hands.Hold(Key::MouseRight);
        RunSeconds(0.5f);
        const float before = rig.Owner().EulerAngles().y;
        hands.MoveMouse({300, 0});
        RunSeconds(1);
        hands.Lift(Key::MouseRight);
        // DeltaAngle takes the shorter way round, so a turn that passes from 359 to 1 counts as 2
        // degrees.
        return DeltaAngle(before, rig.Owner().EulerAngles().y);
    };
    const float free = turnWith(weapon_id::kSniper, false);
    ASSERT_GT(free, 5);
    // Aiming divides the turn by 1.3, which leaves about 0.77 of it. The scope halves that again,
    // for 2.6 in all and about 0.38. The assertion above keeps the divisor well away from zero.
    EXPECT_NEAR(turnWith(weapon_id::kPistol, true) / free, 1 / 1.3f, 0.03f);
    EXPECT_NEAR(turnWith(weapon_id::kSniper, true) / free, 1 / 2.6f, 0.03f);
}

TEST_F(HeroBody, TheBlobShadowComesBackOnlyAtAQualityWithoutTheSunsShadows) {
    const std::pair<const char*, std::function<void()>> backOnFoot[]{
        {"the rope flight ends",
         [&] {
             Hero().states.isFlying = true;
             Hero().DisableFlying();
         }},
        {"he lets go of a wall",
         [&] {
             Hero().states.isClimbing = true;
             Hero().DisableClimb();
         }},
        {"he leaves a seat",
         [&] {
             Hero().SetOnFoot(false);
             Hero().SetOnFoot(true);
         }},
        {"he stands with the jetpack",
         [&] {
             Hero().JetSet(0);
             RunFrames(2);
         }},
    };
    EnterCity();
    // The settings may belong to a menu that is closed, so inactive objects are searched too.
    Settings& settings = *FindByType<Settings>(Inactive::Include);
    for (const int quality : {3, 0}) {
        settings.GraphLevel(quality);
        const bool inUse = quality == 0;
        for (const auto& [what, comeBack] : backOnFoot) {
            // Hidden first, so that if the shadow is seen afterwards it was the way back on foot
            // that switched it on.
            Hero().shadow->SetActive(false);
            comeBack();
            EXPECT_EQ(Hero().shadow->IsActive(), inUse) << what << " at quality " << quality;
            // Takes the jetpack off after the last case, so that the next quality starts with him
            // on foot. The other cases put none on.
            Hero().jetpack->GetOutMisJet();
        }
    }
}

using EnemyBody = Playthrough;

TEST_F(EnemyBody, FlamesBurnTickByTickThroughArmourAndEndWithAFreshStart) {
    EnterCity();
    StatesManager& person = Bystander::StandAt({-165, 0, 0});
    person.TakeArmor(50);
    for (int i = 0; i < 3; ++i) person.FlameHit();
    // The flames take 8 at once and 24 by the end of the second, and the 50 armour absorbs none of
    // it.
    EXPECT_EQ(person.curHealth, 92);
    RunSeconds(1);
    EXPECT_EQ(person.curHealth, 76);
    EXPECT_FALSE(person.flameParticle->IsPlaying());

    for (int i = 0; i < 30; ++i) person.FlameHit();
    ASSERT_TRUE(RunUntil([&] { return person.states.isDead; }, 3));
    // Starting afresh must put out the flame, its animation flag and the burning still to come. A
    // second later the health is still 100, so no leftover tick has reached him.
    person.Init();
    EXPECT_FALSE(person.flameParticle->IsPlaying());
    EXPECT_FALSE(person.anim->GetBool(person.hashAnim.flame));
    RunSeconds(1);
    EXPECT_EQ(person.curHealth, 100);
    EXPECT_EQ(person.curArmor, 0);
}

}  // namespace
}  // namespace Corvane
