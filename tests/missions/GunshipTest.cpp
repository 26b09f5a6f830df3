/*
 * Flies a gunship spawned from its recipe against a hero at the origin, and checks its damage, its
 * health bar, its fall, its rockets and guns and its choice of points. The fixture builds the
 * runner and the bar before the profile is initialised. A test then calls Spawn, which lays out
 * one approach point and a ring to fight from, and as a rule Arrive, which steps frames until
 * canHit is set. Damage goes through Hit, which passes by the VehicleHit component, or straight to
 * OnHit, which has no notion of a blast. Outcomes are read from the gunship's fields and from the
 * runner's counter, trig and heliBar.
 */
#include "content/vehicles/Gunship.h"
#include "game/HubTest.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/damage/VehicleHit.h"

namespace {

using Corvane::Helicopter;
using Corvane::RepeatMissionManager;

/// Level ground, the runner with its health bar, and a hero who can be hurt, standing at the
/// origin. The gunship comes in from the south and fights over a ring of points about him.
class GunshipTest : public HubTest {
protected:
    static constexpr float kHeight = 18;
    static constexpr int kHealth = 100;

    GunshipTest() {
        // Two units thick and centred one unit down, so its top lies at y = 0, where the hero's
        // feet are.
        Object::Create("Ground").Add<BoxCollider>(Vec3{600, 2, 600}, -kUp);
        Build([this](Object& root) {
            runner = root.AddChild("Missions").Add<RepeatMissionManager>();
            runner->heliBar = root.AddChild("Health bar");
            bar = runner->heliBar->AddChild("生命值").Add<Image>();
            // Hidden from the start, so that a test can tell when the gunship shows it.
            runner->heliBar->SetActive(false);
        });
        profile->Init(true, false);
        Object& body = hero->Owner();
        body.SetPosition(Vec3{0});
        body.SetLayer(layers::kPlayer);
        // A kinematic body is not moved by gravity or by blows, so he stays where a test puts him.
        body.Add<Body>().SetKinematic(true);
        // 1.8 high about a centre at 0.9, so the capsule reaches from his feet up.
        body.Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
        hero->anim = body.AddChild("Model").Add<Animator>(
            MakeController({.parameters = {"damage", "damageRandom"}}));
        hero->curWeapon = &Pistol();
        hero->InitHP(kHealth);
        RunFrames(2);
    }

    static Ref<Object> Point(Vec3 position) {
        Object& point = Object::Create("Route point");
        point.SetPosition(position);
        return point;
    }

    /// It arrives over `start` at once, and fights from there over points `battle` metres away.
    Helicopter& Spawn(Vec3 start, float battle = 60) {
        // Starts 10 m south of the approach point, so there is a short way to fly before it may be
        // hit.
        Helicopter& gunship =
            *Object::Spawn(content::GunshipRecipe(), start + Vec3{0, 0, -10}).Get<Helicopter>();
        // The ways are filled in before any frame runs: the first is the approach, the second the
        // points to fight from.
        gunship.ways = {{.points = {Point(start)}, .nose = true}, {.points = {}, .nose = false}};
        for (int i = 0; i < 8; ++i) {
            // Eight points 45 degrees apart: with battle = 60, i = 4 is turned by 180 degrees and
            // gives (0, 18, -60).
            const Vec3 around = Euler(0, 45.0f * i, 0) * Vec3{0, 0, battle};
            gunship.ways[1].points.push_back(Point(around + kUp * kHeight));
        }
        return gunship;
    }

    /// Until the approach is over and it can be hit.
    void Arrive(const Helicopter& gunship) {
        // Gives up after 600 frames, so a gunship that stays away fails the assertion below
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && !gunship.canHit; ++frame) RunFrames();
        ASSERT_TRUE(gunship.canHit);
    }

    static void Hit(Helicopter& gunship, float damage, bool explosion) {
        gunship.Owner().Get<Corvane::VehicleHit>()->HitVehicle(
            damage, {}, Corvane::Fraction::Friend, explosion);
    }

    Ref<RepeatMissionManager> runner;
    Ref<Image> bar;
};

TEST_F(GunshipTest, OnlyHitsAfterTheApproachCountAndABlastDoesATenth) {
    Helicopter& gunship = Spawn({0, kHeight, -50});
    RunFrames();
    // One frame after the spawn it is still approaching, and even 500 points are ignored.
    Hit(gunship, 500, false);
    // hp is the full health and _hp what is left of it.
    EXPECT_FLOAT_EQ(gunship._hp, gunship.hp);
    EXPECT_FALSE(runner->heliBar->IsActiveSelf());

    Arrive(gunship);
    EXPECT_TRUE(runner->heliBar->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    Hit(gunship, 300, true);
    // A blast of 300 takes 30; the plain hit of 300 after it counts in full, which makes 330.
    EXPECT_FLOAT_EQ(gunship._hp, gunship.hp - 30);
    Hit(gunship, 300, false);
    EXPECT_FLOAT_EQ(gunship._hp, gunship.hp - 330);
    EXPECT_FLOAT_EQ(bar->FillAmount(), (gunship.hp - 330) / gunship.hp);
}

TEST_F(GunshipTest, BurstsIntoFlamesOnceAtHalfHealthAndThenMoves) {
    Helicopter& gunship = Spawn({0, kHeight, -30});
    Arrive(gunship);
    // Leaves one point more than half. The wait of 1.2 s is as long as the one that brings the
    // smoke up further down, so no smoke here means that nothing was set off.
    gunship.OnHit(gunship.hp * 0.5f - 1);
    RunSeconds(1.2f);
    EXPECT_FALSE(gunship.smokes[0]->IsActiveSelf());

    // This lands exactly on half, which already counts. The first blast plays at once, the second
    // is still to come after 0.3 s, and both smokes are up after 1.2 s.
    gunship.OnHit(1);
    EXPECT_TRUE(gunship.expls[0]->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(gunship.expls[1]->IsPlaying());
    RunSeconds(0.9f);
    EXPECT_TRUE(gunship.smokes[0]->IsActiveSelf());
    EXPECT_TRUE(gunship.smokes[1]->IsActiveSelf());
    const Vec3 spot = gunship.Owner().Position();
    RunSeconds(1);
    EXPECT_GT(Distance(gunship.Owner().Position(), spot), 5)
        << "It leaves its spot after the blasts";

    // Further hits below half play them no more.
    for (const Ref<Object>& smoke : gunship.smokes) smoke->SetActive(false);
    // The smokes were hidden by hand, so a second round of blasts would show them again within the
    // 1.5 s after the next hit.
    RunSeconds(3);
    gunship.OnHit(10);
    RunSeconds(1.5f);
    EXPECT_FALSE(gunship.smokes[0]->IsActiveSelf());
    EXPECT_FALSE(gunship.death);
}

TEST_F(GunshipTest, TheGoalIsReachedWhenTheWreckLandsNotWhenItsHealthRunsOut) {
    // Held by Ref because the gunship is destroyed during the test: a Ref then tests false, where
    // a plain reference would dangle.
    const Ref<Helicopter> gunship = Spawn({0, kHeight, -50});
    // Taken now, since the explosion outlives the gunship it is read from.
    const Ref<Object> crash = gunship->finalExplosion;
    minimap->AddObject(gunship->Owner(), 0);
    Arrive(*gunship);
    const float startHeight = gunship->Owner().Position().y;
    // A tenth of ten times its health is just its whole health, so this blast empties it.
    Hit(*gunship, gunship->hp * 10, true);
    EXPECT_TRUE(gunship->death);
    // The counter rises at the moment of death, while trig waits for the wreck to land.
    EXPECT_EQ(runner->counter, 1);
    EXPECT_FALSE(runner->heliBar->IsActiveSelf());
    EXPECT_FALSE(runner->trig);
    EXPECT_FALSE(gunship->gun1->IsActiveSelf());

    Hit(*gunship, 1000, false);
    EXPECT_EQ(runner->counter, 1) << "The wreck is counted once";
    RunSeconds(0.5f);
    EXPECT_FALSE(runner->trig);
    EXPECT_LT(gunship->Owner().Position().y, startHeight - 0.5f);

    for (int frame = 0; frame < 300 && !runner->trig; ++frame) RunFrames();
    ASSERT_TRUE(runner->trig);
    // Still there in the frame in which it lands, which the height check below relies on.
    ASSERT_TRUE(gunship);
    EXPECT_LT(gunship->Owner().Position().y, 3);
    EXPECT_TRUE(crash->IsActive());
    // Cut loose from the gunship, or it would be destroyed together with it.
    EXPECT_EQ(crash->Parent(), nullptr);
    RunSeconds(0.3f);
    EXPECT_FALSE(gunship);
    EXPECT_FALSE(minimap->IconOf(crash));
    EXPECT_TRUE(minimap->objs.empty());
    RunSeconds(5);
    EXPECT_FALSE(crash);
}

TEST_F(GunshipTest, ARocketHurtsOnlyWithinSixMetresOfWhereItStrikes) {
    // This gunship is wanted only for its rocket; the shots below are spawned directly.
    const Recipe rocket = Spawn({0, kHeight, -50}).rocketPrefab;
    struct Case {
        float metres;
        int health;
    };
    for (const Case each : {Case{7, kHealth}, Case{5, kHealth - 25}}) {
        // Refilled for each case, so the loss from one strike does not carry over.
        hero->InitHP(kHealth);
        const Vec3 strike{each.metres, 0, 0};
        // Fired from 20 m up and 10 m south, turned to face the point it should strike.
        const Vec3 from = strike + Vec3{0, 20, -10};
        const Ref<Object> shot = Object::Spawn(rocket, from, LookRotation(strike - from));
        RunSeconds(1.5f);
        EXPECT_FALSE(shot) << "It is gone once it has struck";
        EXPECT_EQ(hero->curHealth, each.health) << each.metres << " m away";
    }
}

TEST_F(GunshipTest, ItGunsDownAFarPlayerButComingCloseEndsTheBurstAndSendsItFarAway) {
    Helicopter& gunship = Spawn({0, kHeight, -50});
    Arrive(gunship);
    for (int frame = 0; frame < 600 && !gunship.gun1->IsActiveSelf(); ++frame) RunFrames();
    ASSERT_TRUE(gunship.gun1->IsActiveSelf());
    const Vec3 spot = gunship.Owner().Position();
    RunSeconds(2.7f);
    EXPECT_LT(hero->curHealth, kHealth) << "Its bullets reach him where he stands";
    EXPECT_LT(Distance(gunship.Owner().Position(), spot), 2) << "It fires from where it hovers";

    for (int frame = 0; frame < 900 && !gunship.gun1->IsActiveSelf(); ++frame) RunFrames();
    ASSERT_TRUE(gunship.gun1->IsActiveSelf());
    // Takes the place of an explosion that is still pending, to show that breaking off the burst
    // destroys it.
    const Ref<Object> marker = Object::Create("Pending marker");
    gunship._explosion = marker;
    // The product goes component by component: (x, 18, z) becomes (x, 0, z), the ground right
    // under the gunship.
    const Vec3 below = gunship.Owner().Position() * Vec3{1, 0, 1};
    hero->Owner().SetPosition(below);
    RunFrames();
    EXPECT_FALSE(gunship.gun1->IsActiveSelf());
    EXPECT_FALSE(gunship.gun2->IsActiveSelf());
    RunFrames();
    EXPECT_FALSE(marker);

    RunSeconds(10);
    // The same as a squared distance above 1.4 times the squared radius: a radius of 50 would ask
    // for about 59.2 m.
    const float farEnough = std::sqrt(1.4f) * gunship.radiusReact;
    EXPECT_GT(Distance(gunship.Owner().Position(), below), farEnough);
    const auto near = [&](const Ref<Object>& point) {
        return Distance(point->Position(), gunship.Owner().Position()) < 12;
    };
    EXPECT_TRUE(std::ranges::any_of(gunship.currentWay.points, near));
}

TEST_F(GunshipTest, WithNoPointFarEnoughItMakesForTheFarthest) {
    Helicopter& gunship = Spawn({0, kHeight, -50});
    // Replaces the ring. From the hero at (0, 0, -50) the points are about 18.7 m and 23.4 m away,
    // so the second is the farther one.
    gunship.ways[1].points = {Point({-5, kHeight, -50}), Point({15, kHeight, -50})};
    Arrive(gunship);
    hero->Owner().SetPosition({0, 0, -50});
    RunSeconds(2);
    // Starting at x = 0, only a move towards the point at x = 15 gets it past 3.
    EXPECT_GT(gunship.Owner().Position().x, 3);
}

}  // namespace
