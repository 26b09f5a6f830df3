/*
 * Loads joints in three ways, as a hinge driven against its limits, a chain of nested limbs and a
 * trailer behind a car, and checks that the parts hold together and stay in range. Bodies that are
 * joined are also parent and child here, so local positions show directly whether a joint has
 * given way.
 */
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

using JointTest = WorldTest;

TEST_F(JointTest, AHingeStopsAtEachOfItsLimits) {
    for (const int jointAxis : {0, 1, 2}) {
        Body& door = Crate({jointAxis * 10, 0, 0});
        door.SetGravity(false);
        JointSettings hinge{.anchor = {0, 0, -0.5f}};
        // Only this axis is given a range. The joint names no other body, so the door hangs in the
        // world by the middle of its rear face.
        hinge.angular[jointAxis] = {-10, 50};
        door.Owner().Add<Joint>(hinge);
        Vec3 axis{0};
        axis[jointAxis] = 1;
        for (const float limit : {50.0f, -10.0f}) {
            for (int i = 0; i < 120; ++i) {
                // The torque is given anew each frame, for two seconds towards each limit. The
                // second limit makes the door swing back through the full 60 degrees.
                door.AddTorque(axis * std::copysign(2.0f, limit));
                RunFrames();
            }
            EXPECT_LT(Angle(door.Owner().Rotation(), AngleAxis(limit, axis)), 2) << jointAxis;
        }
    }
}

TEST_F(JointTest, NestedLimbsLieDormantThenFallTogetherAndSettle) {
    Ground();
    std::vector<Body*> limbs;
    Object& root = Build([&](Object& built) {
        Object* parent = &built;
        for (int i = 0; i < 6; ++i) {
            Object& bone = parent->AddChild("Bone", {0, 0.4f, 0});
            // Disabled colliders and kinematic bodies keep the limbs dormant, so they must neither
            // fall nor push each other until both are switched below.
            bone.Add<CapsuleCollider>(0.1f, 0.5f, Vec3{0, 0.2f, 0}).SetEnabled(false);
            Body& limb = bone.Add<Body>();
            limb.SetMass(6);
            limb.SetKinematic(true);
            limb.SetDrag(1);
            const JointRange bend = JointRange::Within(40);
            if (i > 0) {
                bone.Add<Joint>(
                    JointSettings{.connected = limbs.back(), .angular = {bend, bend, bend}});
            }
            limbs.push_back(&limb);
            parent = &bone;
        }
    });
    root.SetPosition({300, 1, 300});
    // One limb is bent before the chain goes live, so the joints have to start from a pose other
    // than the one they were built in.
    limbs[2]->Owner().SetLocalEuler({30, 0, 20});
    RunSeconds(1);
    EXPECT_NEAR(limbs[0]->Owner().Position().y, 1.4f, 1e-3f);

    for (Body* limb : limbs) {
        limb->SetKinematic(false);
        limb->Owner().Get<Collider>()->SetEnabled(true);
    }
    RunSeconds(8);
    for (std::size_t i = 1; i < limbs.size(); ++i) {
        const Object& bone = limbs[i]->Owner();
        EXPECT_TRUE(limbs[i]->IsSleeping());
        EXPECT_LT(bone.Position().y, 0.7f);
        EXPECT_THAT(bone.LocalPosition(), IsNear(Vec3{0, 0.4f, 0}, 0.01f));
        // Each of the three axes may bend by 40 degrees and together they can turn further, hence
        // the wider bound.
        EXPECT_LT(Angle(bone.LocalRotation(), kNoRotation), 80);
    }
}

TEST_F(JointTest, ATrailerFollowsItsCarUntilTheHitchIsRemoved) {
    Ground().SetFriction(0.1f);
    Body& car = Crate({0, 0.5f, 0});
    car.SetMass(1400);
    Object& trailer = At({0, 0.5f, -0.6f});
    trailer.Add<BoxCollider>(Vec3{1, 1, 2}, Vec3{0, 0, -0.8f});
    Body& body = trailer.Add<Body>();
    // A frame runs first, so the trailer's body is already live and free when it is put under the
    // car and hitched. Its mass changes only after that.
    RunFrames();
    trailer.SetParent(car.Owner());
    // The trailer's box now reaches 0.1 m into the car's, so the two must not push each other
    // apart while they are joined.
    trailer.SetLocalPosition({0, 0, -0.6f});
    const JointRange sway = JointRange::Within(10);
    Joint& hitch = trailer.Add<Joint>(JointSettings{
        .connected = car, .axis = kUp, .angular = {JointRange::Within(50), sway, sway}});
    body.SetMass(160);
    const auto drive = [&] {
        for (int i = 0; i < 180; ++i) {
            // Keeps the vertical speed, so gravity still acts. Three seconds at 8 m/s are 24 m.
            car.SetVelocity({0, car.Velocity().y, 8});
            RunFrames();
        }
    };
    drive();
    EXPECT_GT(trailer.Position().z, 21);
    EXPECT_THAT(trailer.LocalPosition(), IsNear(Vec3{0, 0, -0.6f}, 0.02f));

    hitch.Destroy();
    drive();
    // Still a child of the car, the trailer has a local position that grows as it is left behind.
    EXPECT_LT(trailer.LocalPosition().z, -3);
}

}  // namespace
}  // namespace platform
