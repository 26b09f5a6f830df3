/*
 * Runs rigid bodies through simulated frames and checks where they end up, how fast they move and
 * which contacts they report. Most scenes are built from the shared helpers in the fixture's
 * world, with numbers chosen so that the right result can be worked out by hand. The last test
 * builds two worlds of its own, one after the other, and asks for identical results.
 */
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using BodyTest = WorldTest;

TEST_F(BodyTest, FallsRestsSleepsAndWakesWhenTheGroundGoes) {
    BoxCollider& ground = Ground();
    Body& crate = Crate({400, 3, -300});
    RunSeconds(4);
    EXPECT_THAT(crate.Owner().Position(), IsNear(Vec3{400, 0.5f, -300}, 0.02f));
    EXPECT_TRUE(crate.IsSleeping());

    ground.SetEnabled(false);
    RunSeconds(1);
    // One second of free fall from rest gives 9.81 m/s, so the sleeper must wake as soon as the
    // ground is disabled.
    EXPECT_NEAR(crate.Velocity().y, -9.81f, 0.01f);
}

TEST_F(BodyTest, ForceModesDifferInMassAndTime) {
    // A force acts for one step of 1/60 s: 120 / 4 / 60 = 0.5, and as an acceleration 120 / 60 =
    // 2. An impulse takes no time but is divided by the mass, 120 / 4 = 30; a velocity change is
    // taken as it is.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 30},
                                                 {ForceMode::VelocityChange, 120}};
    for (const auto& [mode, speed] : cases) {
        // The heights, from 2.5 to 600, keep the crates of the four cases clear of each other.
        Body& crate = Crate({0, speed * 5, 0});
        crate.SetMass(4);
        crate.SetGravity(false);
        crate.AddForce({120, 0, 0}, mode);
        RunFrames(3);
        EXPECT_THAT(crate.Velocity(), IsNear(Vec3{speed, 0, 0}, 1e-3f));
    }
}

TEST_F(BodyTest, PushAtAPointMeetsThePredictedMassAndRespectsFrozenAxes) {
    Body& plank = Block({5, 5, 5}, {1, 1, 4}).Owner().Add<Body>();
    plank.SetMass(12);
    plank.SetGravity(false);
    plank.Owner().SetRotation(Euler(0, 90, 0));
    // For a box, 12 / 12 * (1 + 16) = 17 across its length and 12 / 12 * (1 + 1) = 2 along it. The
    // order shows that the values belong to the body's own axes, although it is turned.
    EXPECT_THAT(plank.Inertia(), IsNear(Vec3{17, 17, 2}, 0.01f));

    plank.SetCentreOfMass({0, 0, 1});
    const Vec3 tip{3, 5, 5};
    // MassAt says how heavy the plank feels at the tip, so an impulse of that size must give the
    // tip exactly 1 m/s.
    plank.AddForceAt(kUp * plank.MassAt(tip, kUp), tip, ForceMode::Impulse);
    EXPECT_NEAR(plank.VelocityAt(tip).y, 1, 1e-4f);
    RunFrames(6);
    // Six frames are 0.1 s, in which the tip rises by 0.1 m.
    EXPECT_NEAR(plank.Owner().ToWorldPoint({0, 0, -2}).y, 5.1f, 0.005f);

    // The plank lies along the world's x, so the push turned it about its own x axis. Freezing the
    // world's x instead would leave it turning.
    plank.FreezeRotation({.x = true});
    plank.FreezePosition({.y = true});
    const Pose held = plank.Owner().WorldPose();
    RunFrames(30);
    EXPECT_THAT(plank.Owner().Position(), IsNear(held.position, 1e-3f));
    EXPECT_LT(Angle(plank.Owner().Rotation(), held.rotation), 0.1f);
}

TEST_F(BodyTest, DragSlowsAndAHugeDragStops) {
    Body& crate = Crate({0, 0, 0});
    crate.SetGravity(false);
    crate.SetDrag(1);
    crate.SetAngularDrag(999);
    crate.SetVelocity({10, 0, 0});
    crate.SetAngularVelocity({0, 5, 0});
    RunSeconds(1);
    EXPECT_NEAR(crate.Velocity().x, 10 / std::exp(1.0f), 0.05f);
    // 999 / 60 is more than 1, so a plain `1 - drag * step` would turn the spin round; it has to
    // end at exactly zero.
    EXPECT_EQ(crate.AngularVelocity(), Vec3{0});
}

TEST_F(BodyTest, FastBallHitsAThinWallOnceAndReportsTheImpact) {
    Block({20, 0, 0}, {0.05f, 10, 10}, "Wall");
    Object& ball = At({0, 0, 0});
    ball.Add<SphereCollider>(0.1f);
    Witness& witness = ball.Add<Witness>();
    Body& body = ball.Add<Body>();
    body.SetGravity(false);
    // 170 m/s is 2.8 m a frame, far more than the wall's 0.05 m, so the ball can only hit if its
    // path is tested and not just its places.
    body.SetVelocity({170, 0, 0});
    RunSeconds(0.5f);

    EXPECT_THAT(witness.Take(), ElementsAre("hit Wall"));
    EXPECT_THAT(witness.lastHit.normal, IsNear(-kRight, 0.01f));
    // The velocity is that from before the impact, although the ball has been stopped by the time
    // it is read.
    EXPECT_THAT(witness.lastHit.relativeVelocity, IsNear(Vec3{-170, 0, 0}, 0.1f));
    EXPECT_NEAR(witness.lastHit.impulse.x, -170, 5);
    EXPECT_NEAR(body.Velocity().x, 0, 5);
}

TEST_F(BodyTest, AContinuousShotDoesNotPassAMovingBody) {
    Body& target = Crate({21.5f, 0, 0});
    target.SetGravity(false);
    Body& shot = At({0, 0, 0}).Add<SphereCollider>(0.1f).Owner().Add<Body>();
    shot.SetGravity(false);
    shot.SetContinuous(true);
    // At 5 m a frame the shot would stand at 20 and then at 25, on either side of the crate, which
    // spans 21 to 22. Two equal masses that do not bounce then share the 300.
    shot.SetVelocity({300, 0, 0});
    RunFrames(10);
    EXPECT_NEAR(target.Velocity().x, 150, 5);
}

TEST_F(BodyTest, ACrateDroppedFromHighUpRestsOnAMesh) {
    At({0, 0, 0}).Add<MeshCollider>(Sheet(20));
    Body& crate = Crate({0.3f, 100, 0.2f});
    crate.Owner().SetRotation(Euler(20, 30, 10));
    // The fall takes about 4.5 s and ends at some 44 m/s, or 0.7 m a frame, onto a sheet without
    // thickness. The rest of the time is for settling.
    RunSeconds(14);
    EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(BodyTest, LayersThatIgnoreEachOtherPassEvenWithinOneBody) {
    Ground().Owner().SetLayer(3);
    Body& table = Crate({0, 2, 0});
    Object& leg = table.Owner().AddChild("Leg", {0, -1, 0});
    leg.Add<BoxCollider>();
    leg.SetLayer(8);
    Witness& witness = table.Owner().Add<Witness>();
    RunSeconds(1);
    // The leg's box hangs 1 m below the table's, so standing on it holds the table at 1.5. Once
    // the leg's layer ignores the ground, the table's own box lands, at 0.5.
    EXPECT_NEAR(table.Owner().Position().y, 1.5f, 0.02f);
    EXPECT_EQ(witness.lastHit.own, leg.Get<Collider>());

    Physics::SetLayersCollide(8, 3, false);
    RunSeconds(1);
    EXPECT_NEAR(table.Owner().Position().y, 0.5f, 0.02f);
}

TEST_F(BodyTest, MovedSceneryAndKinematicBodiesPushASleeper) {
    Ground();
    for (const bool withBody : {false, true}) {
        const float z = withBody ? 10 : 0;
        Body& crate = Crate({0, 0.5f, z});
        Object& pusher = Block({-2, 1, z}, {1, 2, 3}).Owner();
        if (withBody) pusher.Add<Body>().SetKinematic(true);
        // Long enough for the crate to fall asleep. The pusher's face then moves from -1.5 to 1.5,
        // which should bring the crate's centre to about 2.
        RunSeconds(3);
        for (int i = 0; i < 100; ++i) {
            pusher.Move({0.03f, 0, 0});
            RunFrames();
        }
        EXPECT_GT(crate.Owner().Position().x, 1.8f) << withBody;
    }
}

TEST_F(BodyTest, BodiesComeAndGoOnLiveObjectsAndRideOnOthers) {
    Ground();
    Object& prop = At({0, 3, 0});
    Object& piece = prop.AddChild("Piece");
    piece.Add<BoxCollider>();
    // The body goes again before a frame has run, so the child's collider must return to being
    // scenery and stay in the air.
    prop.Add<Body>().Destroy();
    RunSeconds(1);
    EXPECT_NEAR(piece.Position().y, 3, 0.01f);
    EXPECT_FALSE(Physics::Raycast({0, 9, 0}, -kUp, 20, kAllLayers)->body);

    Body& body = piece.Add<Body>();
    RunSeconds(2);
    EXPECT_NEAR(piece.Position().y, 0.5f, 0.02f);

    Body& cart = Crate({9, 5, 0});
    cart.SetGravity(false);
    cart.SetVelocity({6, 0, 0});
    body.SetKinematic(true);
    piece.SetParent(cart.Owner());
    piece.SetLocalPosition({0, 2, 0});
    RunSeconds(1);
    // The cart covers 6 m in the second, from 9 to 15, and the kinematic piece rides 2 m above it.
    // The ray must still name the piece's own body, not the cart's.
    EXPECT_THAT(piece.Position(), IsNear(Vec3{15, 7, 0}, 0.01f));
    EXPECT_EQ(Physics::Raycast({15, 9, 0}, -kUp, 20, kAllLayers)->body, &body);
}

std::vector<Vec3> TumbleAPile() {
    // Made before the ground and the crates, since the helpers take no world and build in the
    // current one.
    World world;
    Ground();
    std::vector<Object*> crates;
    for (int i = 0; i < 30; ++i) {
        crates.push_back(&Crate({i % 3 * 0.7f, 1 + i * 1.1f, i % 4 * 0.3f}).Owner());
    }
    for (int i = 0; i < 240; ++i) world.RunFrame();
    std::vector<Vec3> places;
    for (const Object* crate : crates) places.push_back(crate->Position());
    return places;
}

TEST(PhysicsRuns, TwinsEndExactlyAlike) {
    // Compared without tolerance: an order that hung on memory addresses, or state left by the
    // first run, would soon show in a pile of 30 crates.
    EXPECT_EQ(TumbleAPile(), TumbleAPile());
}

}  // namespace
}  // namespace platform
