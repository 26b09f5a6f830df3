/*
 * Plays out fights in the running city and measures what they cost. A test puts the hero on one
 * spot of street, drives him through simulated keys and mouse, lets game time run, then reads the
 * result from his StatesManager or from objects looked up by name or type. Targets that must
 * outlive a hit get 1000 health, so harm can be read as a difference. Outcomes depend on elapsed
 * time, so the waits between steps are part of what is being checked.
 */
#include "character/body/GroundStay.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/projectiles/Bullet.h"
#include "character/projectiles/MoverBullet.h"
#include "character/projectiles/WeaponLauncher.h"
#include "character/rope/Harpoon.h"
#include "character/special/LaserColor.h"
#include "character/special/MinigunSound.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Fleet.h"
#include "content/weapons/Projectiles.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Playthrough.h"
#include "population/pools/ObjectPooler.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/CarEnable.h"

namespace {

using namespace Corvane;
using content::Sound;

constexpr Vec3 kStreet{-165, 0, 0};
constexpr Vec3 kAlong = kRight;

/// The rules of fighting need the hero, his camera and the pools, so they are tried in the city.
class CombatTest : public Playthrough {
protected:
    // The weapon goes into his possession before the city is entered, and into his hand only once
    // he stands in the street. Fists need no owning, so rounds is ignored for them. The last half
    // second gives the change of weapon time to finish before a test presses anything.
    void StandInStreet(int weapon = weapon_id::kFists, int rounds = 0) {
        if (weapon != weapon_id::kFists) Own(weapon, rounds);
        EnterCity();
        player.PlaceAt({kStreet, 90});
        Hero().EquipRuntimeWeapon(weapon);
        RunSeconds(0.5f);
    }

    // The health is raised after the bystander has been placed, and curHealth then starts at
    // kToughHealth, which is what HarmTo counts from.
    static StatesManager& StandTough(Vec3 position) {
        StatesManager& person = Bystander::StandAt(position);
        person.InitHP(kToughHealth);
        return person;
    }

    // Meaningful only for somebody from StandTough. A person with 100 health would read as 900
    // harmed before anything had struck him.
    static int HarmTo(const StatesManager& person) { return kToughHealth - person.curHealth; }

    static constexpr int kToughHealth = 1000;
};

TEST_F(CombatTest, DyingWithTheHookOutLeavesHimFreeToShootAndThrow) {
    StandInStreet(weapon_id::kPistol, 12);
    // He is killed at two moments of the throw, 0.1 s and 0.4 s after the key. The hook must still
    // be out each time, or the round would prove nothing.
    for (const float secondsOut : {0.1f, 0.4f}) {
        SCOPED_TRACE(secondsOut);
        player.AimAt(player.Position() + Vec3{30, 40, 0});
        hands.Press(Key::Q);
        RunSeconds(secondsOut);
        ASSERT_TRUE(Hero().states.harpooned);
        Hero().ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, false);
        RunSeconds(0.3f);
        EXPECT_FALSE(Hero().states.harpooned);
        EXPECT_FALSE(Hero().harpoon->rope->IsEnabled()) << "The wind-up went on";
        // The next round can only throw the hook once he is alive again, so the loop waits for
        // that and then gives him three more seconds to recover.
        ASSERT_TRUE(RunUntil([&] { return !Hero().states.isDead; }, 15));
        RunSeconds(3);
    }
    Hero().EquipRuntimeWeapon(weapon_id::kPistol);
    RunSeconds(0.5f);
    // One press must cost exactly one round, 12 to 11. That shows he can still shoot after two
    // deaths and that neither of them used up ammunition.
    hands.Press(Key::MouseLeft);
    RunSeconds(0.5f);
    EXPECT_EQ(Hero().curWeapon->curAmmo, 11);
}

TEST_F(CombatTest, AHookWhoseTargetHasGoneComesBack) {
    StandInStreet();
    Object& victim = Bystander::StandAt(kStreet + kAlong * 20.0f).Owner();
    player.AimAt(victim.Position() + kUp);
    hands.Press(Key::Q);
    // The target is destroyed right after the key press, so the hook has nothing to hold by the
    // time the wait starts. He must be released within 1.5 s and be back in the normal state, not
    // left hanging in the rope's.
    victim.DestroyNow();
    EXPECT_TRUE(RunUntil([&] { return !Hero().states.harpooned; }, 1.5f));
    EXPECT_EQ(Hero().curState, CharState::normal);
}

TEST_F(CombatTest, AnUnknownJetpackLeavesHimOnFoot) {
    StandInStreet(weapon_id::kPistol, 12);
    // An id of 2 must be refused with one log entry, before his state or the weapon in his hand is
    // touched.
    Hero().JetSet(2);
    RunSeconds(0.1f);
    EXPECT_EQ(log.Take("Invalid Jetpack ID"), 1);
    EXPECT_EQ(Hero().curState, CharState::normal);
    EXPECT_EQ(Hero().curWeapon->w_actual->id, weapon_id::kPistol);
}

TEST_F(CombatTest, DyingInTheAirDropsTheJetpackBehindHim) {
    StandInStreet();
    // As when he picks the pack up.
    GameManager::jetpack = true;
    Hero().JetSet(1);
    // A second of thrust takes him off the ground. The two assertions after it make sure that he
    // really dies in the air with the jetpack's display showing.
    player.Hold({Key::Space}, 1);
    ASSERT_FALSE(GroundStay::ground);
    ASSERT_TRUE(GameManager::instance->Jet_UI->IsActive());
    const Object& body = Hero().Owner();
    // Worked out before the blast, because his body may move once he is dead.
    const Vec3 behindAndAbove = body.Position() - body.Forward() + kUp;
    Hero().ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Rocket, true);

    // No time runs between the blast and these checks, so the pack must be dropped, hidden on his
    // back and cleared from the display within the ExplosionHit call itself.
    const Ref<Object> dropped = PlayerManager::inst->curJet;
    ASSERT_TRUE(dropped);
    // Pack id 1 is index 1 in packs, but the object left behind is called Jet_2.
    EXPECT_EQ(dropped->Name(), "Jet_2");
    EXPECT_THAT(dropped->Position(), IsNear(behindAndAbove, 0.01f));
    EXPECT_FALSE(Hero().jetpack->getIt);
    EXPECT_FALSE(Hero().jetpack->packs[1].jetpack->IsActive());
    EXPECT_FALSE(GameManager::instance->Jet_UI->IsActive());
}

TEST_F(CombatTest, AGrenadeAimedAtHisFeetHasNoRibbonAndJustDrops) {
    StandInStreet(weapon_id::kGrenade, 3);
    // Looks the arc up afresh at each call and needs it to exist, so it may be used only while he
    // is aiming. A ribbon that is not drawn still has its object, with no triangles.
    const auto ribbonTriangles = [] {
        return FindByName("Arc")->Get<MeshRenderer>()->SharedMesh()->TriangleCount();
    };
    hands.Hold(Key::MouseRight);
    RunSeconds(0.3f);
    EXPECT_GT(ribbonTriangles(), 100);
    // This point is about 1.7 units from where he stands: the square root of 1.55 squared plus
    // 0.65 squared.
    player.AimAt(kStreet + Vec3{1.55f, 0, -0.65f});
    EXPECT_EQ(ribbonTriangles(), 0);

    hands.Press(Key::MouseLeft);
    const Object& grenade = FindByType<Bullet>()->Owner();
    const Vec3 released = grenade.Position();
    RunSeconds(0.25f);
    // Only the horizontal parts are compared. The grenade may fall as far as it likes but must not
    // drift sideways or forwards.
    EXPECT_THAT(Level(grenade.Position()), IsNear(Level(released), 0.01f));
    RunSeconds(1);
    EXPECT_NEAR(Hero().curHealth, 63, 3) << "His own blast costs him a fifth";
    hands.Lift(Key::MouseRight);
    RunFrames(2);
    EXPECT_FALSE(FindByName("Arc"));
}

TEST_F(CombatTest, BlastsFadeToHalfAtTheirEdge) {
    StandInStreet();
    const BulletObject grenade = content::projectiles::Grenade();
    const Vec3 centre = kStreet + kAlong * 30.0f;
    // Places a person at a multiple of the blast radius from the centre. A negative value puts him
    // on the other side, which keeps the targets apart.
    const auto standAt = [&](float radii) -> StatesManager& {
        return StandTough(centre + kAlong * radii * grenade.explosionRadius);
    };
    const StatesManager& halfWay = standAt(0.5f);
    const StatesManager& atTheEdge = standAt(-0.99f);
    const StatesManager& justOutside = standAt(1.02f);
    ObjectPooler::instance->SpawnFromPool(grenade.name, centre)
        ->Get<Bullet>()
        ->Fly(centre + kUp * 0.3f, Vec3{0});
    RunSeconds(1);
    // The damage falls in a straight line from full at the centre to half at the radius, that is 1
    // - 0.5 * distance / radius. Half way out this gives 0.75, and at 0.99 it gives 0.505, just
    // above the 0.5 compared with. Beyond the radius there is no harm at all.
    EXPECT_NEAR(HarmTo(halfWay), grenade.centerDamage * 0.75f, 1);
    EXPECT_NEAR(HarmTo(atTheEdge), grenade.centerDamage * 0.5f, 2);
    EXPECT_EQ(HarmTo(justOutside), 0);
}

TEST_F(CombatTest, TheTankGunWaitsTwiceItsRateAndOnlyThePlayersFliesTrue) {
    StandInStreet();
    Object& muzzle = Object::Create("Muzzle");
    // Tilted 80 degrees away from level, so the shells meet nobody and are still there to be
    // counted.
    muzzle.SetWorldPose({kStreet + kUp * 2.0f, Euler(-80, 0, 0)});
    WeaponLauncher& gun = muzzle.Add<WeaponLauncher>();
    gun.Spread = 20;
    // The shots are asked for at 0, 0.15 and 0.3 s. The second comes too early and is dropped, not
    // queued, and the third is let through. That leaves two shells, and the damage of 60 on the
    // later one proves which request was refused.
    for (const float damage : {300.0f, 300.0f, 60.0f}) {
        gun.Shoot(damage, false);
        RunSeconds(0.15f);
    }
    const auto shells = FindAllByType<MoverBullet>();
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_THAT(shells[0]->Owner().Forward(), IsNear(muzzle.Forward(), 0.001f));
    EXPECT_EQ(shells[1]->bulDamage, 60);
    // Both shells came from the same gun with the same Spread and flag. The one with 300 damage
    // follows the muzzle, while the one with 60 strays by more than half a degree.
    EXPECT_GT(Angle(shells[1]->Owner().Forward(), muzzle.Forward()), 0.5f);

    // Level, it stops at the first person in its way.
    const StatesManager& target = StandTough(kStreet + kAlong * 30.0f);
    muzzle.SetWorldPose({kStreet + Vec3{2, 1, 0}, Euler(0, 90, 0)});
    // With the 0.15 s at the end of the loop this makes at least 0.35 s since the last shot, so
    // the gun is ready again. A shorter wait could lose the next shot.
    RunSeconds(0.2f);
    gun.Shoot(300, true);
    RunSeconds(0.5f);
    EXPECT_NEAR(HarmTo(target), 270, 20);
}

TEST_F(CombatTest, AShellStrikesACarOnceForAllItsBodyworkAndSparesTheTankThatFiredIt) {
    StandInStreet();
    const Recipe saloon =
        content::fleet::Car(content::CarKind::Saloon, content::fleet::Use::Parked);
    Object& car = Object::Spawn(saloon, kStreet + kAlong * 30.0f);
    RunSeconds(0.5f);
    const auto bodywork =
        std::ranges::count_if(car.GetAllInChildren<Collider>(), [](const Ref<Collider>& part) {
            return !part->IsTrigger() && part->Owner().Layer() == layers::kVehicles;
        });
    // With fewer than two solid parts on the vehicle layer, the test could not tell one strike for
    // the whole car from one strike for each part.
    ASSERT_GE(bodywork, 2);
    // A parked car gets its health when it is first woken.
    car.Get<CarEnable>()->Enable();
    const AIVehicle& wreck = *car.Get<AIVehicle>();
    ASSERT_GT(wreck.mHealth, 40);
    // A copy, while wreck is a reference to the live car, so the later comparisons set its present
    // health against this starting value.
    const float unharmed = wreck.mHealth;
    const auto burst = [&](Ref<VehicleHit> firedBy) {
        MoverBullet& shell =
            *ObjectPooler::instance->SpawnFromPool("TankRocket", car.Position() + kUp)
                 ->Get<MoverBullet>();
        shell.bulDamage = 4;
        // The damage and the firer are filled in before Active, which deals the harm at once: the
        // checks follow with no time run in between.
        shell.vh = firedBy;
        shell.Active();
    };
    burst(car.Get<VehicleHit>());
    EXPECT_EQ(wreck.mHealth, unharmed);
    // With no firer the same shell counts. A bulDamage of 4 takes 40 off the car, so a shell that
    // struck two parts separately would take 80.
    burst({});
    EXPECT_EQ(wreck.mHealth, unharmed - 40);
}

TEST_F(CombatTest, TheLaserChargesForEveryPressInTheOutfitsColour) {
    // The outfit is saved before the city is entered, so that the laser takes its first colour
    // from it.
    save::kCloth.Set(1);
    StandInStreet(weapon_id::kLaser, 1);
    LaserColor& colors = *PlayerManager::inst->laser;
    const LineRenderer& beam = *colors.laser;
    const auto length = [&] { return Distance(beam.points[0], beam.points[1]); };
    StandTough(kStreet + kAlong * 10.0f);
    hands.Hold(Key::MouseRight);
    RunSeconds(0.5f);
    player.AimAt(kStreet + kAlong * 10.0f + kUp);
    // The beam comes only when the trigger is held long enough: 0.4 s is too short and 0.8 s
    // suffices. The second 0.4 s shows that no charge is carried over from the press before.
    for (const float held : {0.4f, 0.8f, 0.4f}) {
        player.Hold({Key::MouseLeft}, held);
        EXPECT_NEAR(length(), held > 0.6f ? 9.6f : 0, 0.4f) << held;
        RunFrames(3);
        EXPECT_EQ(length(), 0);
    }

    const auto tip = [&] { return beam.gradient.Evaluate(1); };
    EXPECT_GT(tip().r, tip().g + tip().b);
    colors.InitColor(2);
    // Colours can be changed again and again, and the last call wins: after 3 the green outweighs
    // red and blue together.
    colors.InitColor(3);
    EXPECT_GT(tip().g, tip().r + tip().b);
}

TEST_F(CombatTest, TheMinigunIsHeardToSpinUpRunAndWindDown) {
    StandInStreet(weapon_id::kMinigun, 12);
    // This reference is kept across the change to fists and back, so it relies on the weapon's
    // object being put away and not destroyed.
    const SoundSource& motor = *Hero().curWeapon->m_instance->Get<SoundSource>();
    const auto plays = [&](Sound sound) { return motor.IsPlaying(content::Clip(sound)); };
    hands.Hold(Key::MouseRight);
    player.Hold({Key::MouseLeft}, 0.4f);
    EXPECT_TRUE(plays(Sound::MinigunSpinUp));
    // Letting go after 0.4 s winds the motor down before a shot has left, so all 12 rounds are
    // still there.
    RunFrames(2);
    EXPECT_TRUE(plays(Sound::MinigunSpinDown));
    EXPECT_EQ(Hero().curWeapon->curAmmo, 12);

    // Put away with the trigger down, it starts from rest the next time.
    hands.Hold(Key::MouseLeft);
    RunSeconds(0.3f);
    // The weapon is taken away before the button is lifted, so the minigun never sees the release
    // and must reset itself.
    Hero().EquipRuntimeWeapon(weapon_id::kFists);
    hands.Lift(Key::MouseLeft);
    RunSeconds(1);
    Hero().EquipRuntimeWeapon(weapon_id::kMinigun);
    RunSeconds(1);

    hands.Hold(Key::MouseLeft);
    RunSeconds(0.2f);
    EXPECT_TRUE(plays(Sound::MinigunSpinUp));
    RunSeconds(0.6f);
    EXPECT_TRUE(plays(Sound::MinigunLoop));
    // By now the trigger has been down for 1.4 s and the 12 rounds are spent. The motor winds down
    // although the button is still held.
    RunSeconds(0.6f);
    EXPECT_EQ(Hero().curWeapon->curAmmo, 0);
    EXPECT_TRUE(plays(Sound::MinigunSpinDown));
    RunSeconds(3);
    EXPECT_FALSE(motor.IsPlaying());
}

TEST_F(CombatTest, SomebodyElsesPunchLandsOnceOnTheHeroAndNeverOnHisOwnSide) {
    StandInStreet();
    StatesManager& thug = Bystander::StandAt(kStreet + kAlong * 1.55f, 270);
    const StatesManager& mate = Bystander::StandAt(kStreet + Vec3{0.7f, 0, 0.5f});
    thug.states.isAiming = true;
    RunSeconds(0.3f);
    // The flag is up for one frame only, enough to start one swing. Left up, it could start
    // another and spoil the count.
    thug.anim->SetBool("punch", true);
    RunFrames();
    thug.anim->SetBool("punch", false);
    RunSeconds(1);
    EXPECT_NEAR(Hero().curHealth, 77, 3);
    // The mate stands less than a unit from the hero and on the thug's side of him, so he is close
    // to the blow but must come away unhurt.
    EXPECT_EQ(mate.curHealth, mate.maxHealth);
}

}  // namespace
