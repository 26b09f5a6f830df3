/*
 * Walks an upright capsule across seams, over a kerb and along walls, and judges the way by the
 * box around the places its feet passed. As a game would, Walk sets the horizontal speed anew each
 * frame and leaves the vertical speed to gravity and contacts.
 */
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

class WalkerTest : public WorldTest {
protected:
    WalkerTest() {
        // Half the height up, so the object's position is at his feet.
        walker.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        body.SetMass(70);
        body.FreezeRotation(kAllAxes);
        body.SetAngularDrag(999);
    }

    /// Returns the box around the way that his feet took.
    Bounds Walk(Vec3 from, Vec3 velocity, float seconds) {
        walker.SetPosition(from);
        body.SetVelocity(Vec3{0});
        // Lets him settle before the trail begins, so the landing is not counted as a hop.
        RunFrames(10);
        Bounds trail;
        for (int i = 0; i < RoundToInt(seconds * 60); ++i) {
            body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
            walker.SetRotation(Slerp(walker.Rotation(), LookRotation(velocity), 0.1f));
            RunFrames();
            trail.Include(walker.Position());
        }
        return trail;
    }

    Object& walker = At({0, 0, 0});
    Body& body = walker.Add<Body>();
};

TEST_F(WalkerTest, CrossesSeamsOfBoxesAndMeshesWithoutAHop) {
    for (int x = -20; x < 20; ++x) Block({x, -0.5f, 0}, {1, 1, 20});
    At({0, 0, 100}).Add<MeshCollider>(Sheet(20));
    for (const float z : {0.0f, 100.0f}) {
        for (const float speed : {1.5f, 4.0f, 9.0f}) {
            // The sideways fifth takes him over seams in both directions on the sheet.
            const Bounds trail = Walk({-15, 0, z}, {speed, 0, speed / 5}, 3);
            EXPECT_LT(trail.max.y, 0.005f) << z << " at " << speed;
            EXPECT_GT(trail.min.y, -0.01f) << z << " at " << speed;
            EXPECT_NEAR(trail.Size().x, 3 * speed, 0.5f) << z << " at " << speed;
        }
    }
}

TEST_F(WalkerTest, MountsAKerbWithoutBeingThrownButNotAWall) {
    Ground();
    Block({51, 0.06f, 0}, {100, 0.12f, 10});
    for (const float speed : {1.0f, 3.0f, 8.0f}) {
        const Bounds trail = Walk({0, 0, 0}, {speed, 0, 0}, 3);
        EXPECT_GT(trail.max.x, 2.2f * speed) << speed;
        // The kerb is 0.12 m high, which leaves less than 0.08 m for being thrown up.
        EXPECT_LT(trail.max.y, 0.2f) << speed;
    }
    Block({2, 0.25f, 20}, {2, 0.5f, 10});
    Walk({0, 0, 20}, {8, 0, 0}, 2);
    // The wall's face is at x = 1, and his radius of 0.3 stops him at 0.7.
    EXPECT_THAT(walker.Position(), IsNear(Vec3{0.7f, 0, 20}, 0.01f));
}

TEST_F(WalkerTest, SlidesAlongAndDownWallsAndStopsByFriction) {
    Ground();
    // The blocks form one wall with its face at 0.5, so his centre should stay near 0.2. Its
    // joints must not catch him on the 12 m along it.
    for (int z = 0; z < 10; ++z) Block({1, 5, 2 * z}, {1, 10, 2});
    const Bounds trail = Walk({0, 3, 0}, {4, 0, 4}, 3);
    EXPECT_LT(trail.max.x, 0.27f);
    EXPECT_NEAR(trail.max.z, 12, 0.4f);
    // Pressed against the wall from a height of 3, he must still slide down and not hang there by
    // friction.
    EXPECT_NEAR(walker.Position().y, 0, 0.01f);

    RunSeconds(1);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3{0}, 0.01f));
}

}  // namespace
}  // namespace platform
