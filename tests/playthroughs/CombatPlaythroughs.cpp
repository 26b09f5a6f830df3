/*
 * Plays through the hero's attacks with simulated keys, mouse and touch, and judges them by
 * health, rounds spent, positions and particles. The tests work along one straight line of road
 * that starts at kRange, so a target's place is a distance along x. Weapons are given with Own
 * before EnterCity, then picked in the menu or equipped directly. After that, simulated time has
 * to run before a result is read, since an input takes effect only as frames pass.
 */
#include <map>

#include "character/control/CameraHandler.h"
#include "character/projectiles/Bullet.h"
#include "content/vehicles/Fleet.h"
#include "content/weapons/Catalogue.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleSystem.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Playthrough.h"
#include "population/traffic/AIVehicle.h"

namespace {

using namespace Corvane;
using namespace Corvane::weapon_id;

/// An open stretch of the street at home, and a point straight ahead on it.
constexpr content::Place kRange = content::places::OnRoad(-165, 0, 90);

// The range runs along x, so a negative distance lies behind the hero, as Melee uses it, and an
// offset along kForward lies to the side.
Vec3 DownRange(float metres, float height = 0) {
    return kRange.position + Vec3{metres, height, 0};
}

// Counts the magazine and the reserve together, so a reload in the middle of a burst does not
// change the sum and only shots fired lower it.
int Rounds(const StatesManager& hero) {
    return hero.curWeapon->curAmmo + hero.curWeapon->curCarrying;
}

// The pelvis must be below half a metre as well as every limb slow, so neither a person standing
// still nor a body still sliding passes.
bool LiesStill(const StatesManager& person) {
    return person.pelColPos->Position().y < 0.5f &&
           std::ranges::all_of(person.ragdollRigids, [](const Ref<Body>& limb) {
               return Length(limb->Velocity()) < 0.2f;
           });
}

struct Trial {
    int id;
    const char* page;
    const char* card;
    float metres;
    /// The rounds that a kill takes, when every one of them hits.
    int fewest;
    int most;
    // Height of the aim point above the road at the target's distance. The grenade sets 3.5 to be
    // thrown above the target.
    float aimHeight = 1.1f;
};

// Each entry gives the menu page and card to press, the distance and the allowed count of rounds.
// The laser's 0 and 0 mean that it must kill without spending any.
constexpr Trial kTrials[]{
    {kPistol, "Pistols", "Pistol", 12, 5, 5},     {kRevolver, "Pistols", "Revolver", 25, 2, 2},
    {kUzi, "Pistols", "Micro SMG", 7, 8, 10},     {kScorp, "Pistols", "Machine pistol", 6, 6, 8},
    {kShotgun, "Light", "Shotgun", 4, 1, 1},      {kApc9, "Light", "SMG", 15, 6, 7},
    {kM16, "Light", "Carbine", 18, 5, 5},         {kAk47, "Light", "Assault rifle", 12, 4, 4},
    {kSniper, "Light", "Sniper rifle", 70, 1, 1}, {kGrenade, "Heavy", "Grenade", 18, 1, 2, 3.5f},
    {kRpg, "Heavy", "Rocket launcher", 40, 1, 1}, {kFlame, "Heavy", "Flamethrower", 7, 15, 40},
    {kMinigun, "Heavy", "Minigun", 12, 5, 5},     {kLaser, "Melee", "Eye laser", 50, 0, 0},
};

TEST_F(Playthrough, Weapons) {
    constexpr int kRoundsOwned = 90;
    // Exactly one weapon of the catalogue has no trial here. A newly added weapon fails this line
    // until it gets a trial or the count is changed.
    ASSERT_EQ(std::size(kTrials) + 1, content::Catalogue()->all_weapons.size());
    for (const Trial& trial : kTrials) Own(trial.id, kRoundsOwned);
    EnterCity();
    player.PlaceAt(kRange);

    for (const Trial& trial : kTrials) {
        SCOPED_TRACE(trial.card);
        hands.Press(Key::Tab);
        RunSeconds(0.2f);
        for (const char* name : {trial.page, trial.card}) {
            // By finger and by mouse in turn.
            trial.id % 2 == 0 ? hands.Tap(*FindOnScreen(name)) : hands.Click(*FindOnScreen(name));
            RunSeconds(0.4f);
        }
        // Fatal, because the rest of the loop would otherwise measure another weapon against this
        // trial's limits.
        ASSERT_EQ(Hero().curWeapon->w_actual->id, trial.id);
        EXPECT_FALSE(FindOnScreen("Weapon panel"));

        StatesManager& target = Bystander::StandAt(DownRange(trial.metres));
        hands.Hold(Key::MouseRight);
        RunSeconds(0.6f);
        // Aimed only after the right button has been down for 0.6 seconds, so that the aim is set
        // in the stance from which the shot is fired.
        player.AimAt(DownRange(trial.metres, trial.aimHeight));
        hands.Hold(Key::MouseLeft);
        // The trigger stays down until the kill, so slow and automatic weapons share the same
        // steps. On a timeout the message shows the health that was left.
        EXPECT_TRUE(RunUntil([&] { return target.states.isDead; }, 5)) << target.curHealth;
        hands.Lift(Key::MouseLeft);
        hands.Lift(Key::MouseRight);
        // Rounds spent are those owned less those left. With the Micro SMG, 81 left of 90 means 9
        // spent, which lies within its 8 to 10.
        EXPECT_THAT(kRoundsOwned - Rounds(Hero()),
                    testing::AllOf(testing::Ge(trial.fewest), testing::Le(trial.most)));

        // Checks both directions: the flamethrower must set its target alight and no other weapon
        // may.
        EXPECT_EQ(target.flameParticle->IsPlaying(), trial.id == kFlame);
        RunSeconds(2);
        EXPECT_TRUE(RunUntil([&] { return LiesStill(target); }, 8));
        // Clears the range, so that the body cannot stop shots meant for the next target, which
        // may stand farther off.
        target.Owner().DestroyNow();
    }
    // Checked once for all trials: neither the grenade at 18 metres nor the rocket at 40 may hurt
    // the one who fired it.
    EXPECT_EQ(Hero().curHealth, Hero().maxHealth);
}

TEST_F(Playthrough, ShotsLandUnderTheCrosshair) {
    Own(kRevolver, 12);
    EnterCity();
    player.PlaceAt(kRange);
    Hero().EquipRuntimeWeapon(kRevolver);
    RunSeconds(0.5f);
    // Stands 1.2 metres to the side, so that he does not block the line to the far one.
    const StatesManager& near = Bystander::StandAt(DownRange(3) + kForward * 1.2f);
    const StatesManager& far = Bystander::StandAt(DownRange(20));

    // From the hip, with one short click for each.
    for (const StatesManager* target : {&near, &far}) {
        player.AimAt(target->Owner().Position() + kUp * 1.2f);
        hands.Press(Key::MouseLeft);
        RunSeconds(1);
        // One hit must leave about 44, which also shows that a single click fires a single round.
        EXPECT_NEAR(target->curHealth, 44, 2);
    }
    // The same distance and height as the hit before, but 0.6 metres to the side, so the far
    // target's health must stay where it was.
    player.AimAt(DownRange(20, 1.2f) - kForward * 0.6f);
    hands.Press(Key::MouseLeft);
    RunSeconds(1);
    EXPECT_NEAR(far.curHealth, 44, 2) << "A shot past his shoulder hit him";

    hands.Press(Key::R);
    // Three shots from 12 rounds leave 9, which the reload splits into 6 in the magazine and 3
    // carried.
    EXPECT_EQ(Hero().curWeapon->curAmmo, 6);
    EXPECT_EQ(Hero().curWeapon->curCarrying, 3);
}

// It leaves from the launcher on his shoulder, beside the sight line, and keeps to it.
TEST_F(Playthrough, TheRocketFliesWhereTheCrosshairPoints) {
    Own(kRpg, 1);
    EnterCity();
    player.PlaceAt(kRange);
    Hero().EquipRuntimeWeapon(kRpg);
    RunSeconds(0.5f);
    const Vec3 aimed = DownRange(60, 1.5f);
    player.AimAt(aimed);
    // Eye and sight line are read once before the launch, so later movement of the camera cannot
    // shift the line that the flight is measured against.
    const Vec3 eye = GameManager::instance->playerCamera->camObst->Position();
    const Vec3 sight = Normalize(aimed - eye);
    // How far the rocket is from the sight line, at each distance along it that it passes.
    std::map<int, float> off;
    hands.Hold(Key::MouseLeft);
    // The map is sorted by distance, so its last key is the farthest point reached. Before the
    // first sighting it is empty and the answer is 0.
    const auto flown = [&off] { return off.empty() ? 0 : off.rbegin()->first; };
    for (int frame = 0; frame < 120 && flown() < 50; ++frame) {
        RunFrames();
        for (const Ref<Bullet>& rocket : FindAllByType<Bullet>()) {
            const Vec3 from = rocket->Owner().Position() - eye;
            // Dot gives the distance along the line, and what remains of the vector is the
            // distance off it. A rocket 10 metres along and 0.3 to the side is stored as 10 and
            // 0.3. A second sighting at the same rounded distance is dropped, because emplace
            // keeps the first.
            off.emplace(RoundToInt(Dot(from, sight)), Length(from - sight * Dot(from, sight)));
        }
        if (frame == 40) Photograph("rocket-in-flight");
    }
    hands.Lift(Key::MouseLeft);
    // Must stay fatal and come before the reads below, since begin and rbegin may not be
    // dereferenced on an empty map.
    ASSERT_GE(flown(), 50) << "No rocket came so far";
    const float atLaunch = off.begin()->second;
    EXPECT_LT(atLaunch, 0.5f);
    // Compares the farthest sighting with the nearest. The rocket may start beside the line, but
    // has to stay parallel to it within 5 centimetres.
    EXPECT_NEAR(off.rbegin()->second, atLaunch, 0.05f) << "It falls away from the sight line";
}

TEST_F(Playthrough, CarsAreKickedAwayHookedCloserAndBlownUp) {
    Own(kRpg, 1);
    EnterCity();
    player.PlaceAt(kRange);
    const Recipe saloon =
        content::fleet::Car(content::CarKind::Saloon, content::fleet::Use::Parked);
    const Ref<Object> car = Object::Spawn(saloon, DownRange(2.2f));
    const auto metresAway = [&] { return car->Position().x - player.Position().x; };
    const auto middle = [&] { return car->Get<Body>()->WorldCentreOfMass(); };
    RunSeconds(1);
    hands.Press(Key::V);
    const auto spin = [&] { return Length(car->Get<Body>()->AngularVelocity()); };
    // RunUntil gives true as soon as the spin passes the limit, so false means that it stayed
    // below for the whole 0.7 seconds.
    EXPECT_FALSE(RunUntil([&] { return spin() > 15; }, 0.7f)) << "It spins like a top";
    Photograph("kicked-car");
    RunSeconds(3.5f);
    EXPECT_GT(metresAway(), 5);
    EXPECT_LT(metresAway(), 28);

    // Stands 16 metres from wherever the car came to rest, so the check for less than 14 proves
    // that the hook pulled it closer.
    player.PlaceAt({Level(car->Position()) - kRight * 16.0f, 90});
    player.AimAt(middle() + kUp * 0.1f);
    hands.Press(Key::Q);
    RunSeconds(4);
    EXPECT_LT(metresAway(), 14);

    player.PlaceAt({Level(car->Position()) + kRight * 30.0f, 270});
    Hero().EquipRuntimeWeapon(kRpg);
    RunSeconds(0.5f);
    player.AimAt(middle() + kUp * 0.3f);
    hands.Press(Key::MouseLeft);
    RunSeconds(1.1f);
    Photograph("rocketed-car");
    // The reference turns false once the car is destroyed, so it is tested before the component is
    // read.
    EXPECT_TRUE(RunUntil([&] { return !car || car->Get<AIVehicle>()->dead; }, 5));
}

TEST_F(Playthrough, Melee) {
    EnterCity();
    player.PlaceAt(kRange);
    StatesManager& punched = Bystander::StandAt(DownRange(1.1f));
    StatesManager& behind = Bystander::StandAt(DownRange(-1.1f));
    hands.Press(Key::MouseLeft);
    RunSeconds(1);
    EXPECT_NEAR(punched.curHealth, 77, 3);
    player.Hold({Key::MouseLeft}, 2);
    EXPECT_TRUE(punched.states.isDead);
    // Stands as near as the punched man but at the hero's back, so the punches must reach only
    // forwards.
    EXPECT_EQ(behind.curHealth, behind.maxHealth);
    RunSeconds(1);

    StatesManager& kicked = Bystander::StandAt(DownRange(1.4f));
    hands.Press(Key::V);
    RunSeconds(1.5f);
    EXPECT_TRUE(kicked.states.isDead);
    EXPECT_TRUE(RunUntil([&] { return LiesStill(kicked); }, 6));
    // He stood at 1.4 metres, so the kick has to throw him more than 3.6.
    EXPECT_GT(kicked.pelColPos->Position().x, DownRange(5).x);
}

}  // namespace
