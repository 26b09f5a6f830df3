/*
 * Asks the physics world what rays, moving spheres and overlap shapes meet, across the kinds of
 * collider, the filters, and changes made within a frame. The scenes are laid out so that one
 * expected answer fits every shape, or so that each collider fails exactly one filter. Apart from
 * one frame that lets the world take in a box, no time passes.
 */
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QueryTest = WorldTest;

TEST_F(QueryTest, RaysAndSpheresMeetEveryShapeAtItsSurface) {
    // All seven shapes have their top at height 0, so one set of expectations serves them all.
    Block({0, -1, 0}, {4, 2, 4});
    At({10, -2, 0}).Add<SphereCollider>(2.0f);
    At({20, -2, 0}).Add<CapsuleCollider>(0.5f, 4.0f);
    At({30, -1, 0}).Add<CapsuleCollider>(1.0f, 6.0f, Vec3{0}, CapsuleCollider::Along::Z);
    At({40, 0, 0}).Add<MeshCollider>(Sheet(2));
    At({50, 0, 0}).Add<MeshCollider>(Sheet(2)).Owner().Add<Body>().SetKinematic(true);
    Object& scaled = At({60, -3, 0});
    // The box reaches from 0 to 1 along z, is stretched to 3 m and then turned to point up, so it
    // spans -3 to 0 in height. Scale, centre and rotation must be applied in the right order for
    // that.
    scaled.Add<BoxCollider>(Vec3{1}, Vec3{0, 0, 0.5f});
    scaled.SetLocalScale({1, 1, 3});
    scaled.SetRotation(Euler(-90, 0, 0));

    for (float x = 0; x <= 60; x += 10) {
        for (const float radius : {0.0f, 0.4f}) {
            SCOPED_TRACE(testing::Message{} << "x " << x << ", radius " << radius);
            // The direction is 7 long on purpose: distances must come out in metres, not in
            // multiples of it. Radius 0 is a plain ray.
            const auto hit =
                Physics::SphereCast({x, 5, 0}, radius, {0, -7, 0}, Physics::kUnlimited, kAllLayers);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 5 - radius, 1e-3f);
            EXPECT_THAT(hit->point, IsNear(Vec3{x, 0, 0}, 1e-3f));
            EXPECT_THAT(hit->normal, IsNear(kUp, 1e-3f));
            // 4.5 m falls just short even for the larger sphere, which needs 4.6.
            EXPECT_FALSE(Physics::SphereCast({x, 5, 0}, radius, -kUp, 4.5f, kAllLayers));
        }
        // The sphere reaches 0.1 m below the surface, and in the next check stops 0.1 m above it.
        // A mesh counts once, however many triangles are touched.
        EXPECT_EQ(Physics::OverlapSphere({x, 0.9f, 0}, 1, kAllLayers).size(), 1u) << x;
        EXPECT_THAT(Physics::OverlapSphere({x, 1.1f, 0}, 1, kAllLayers), IsEmpty()) << x;
    }
}

TEST_F(QueryTest, CastsSkipWhatIsMaskedATriggerOrAroundTheirStart) {
    Block({0, 0, 0}, Vec3{2}, "Around");
    Block({3, 0, 0}, Vec3{1}, "Trigger").SetTrigger(true);
    Block({6, 0, 0}, Vec3{1}, "Masked").Owner().SetLayer(31);
    Block({9, 0, 0}, Vec3{1}, "Far");
    const auto firstHit = [](LayerMask mask, Triggers triggers) {
        return Physics::Linecast({0, 0, 0}, {20, 0, 0}, mask, triggers).value().object->Name();
    };
    EXPECT_EQ(firstHit(kAllLayers, Triggers::Include), "Trigger");
    EXPECT_EQ(firstHit(kAllLayers, Triggers::Ignore), "Masked");
    EXPECT_EQ(firstHit(MaskOf(0), Triggers::Ignore), "Far");
    // A ray without a direction meets nothing.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, Vec3{0}, 20, kAllLayers));

    std::array<RayHit, 4> hits;
    // The sphere spans heights 0.4 to 1.2: it starts inside the first box and grazes the others,
    // which end at 0.5. Triggers are left out unless asked for, so two remain.
    EXPECT_EQ(Physics::SphereCastAll({0, 0.8f, 0}, 0.4f, kRight, 20, hits, kAllLayers), 2);
    // The count stops at the room given.
    EXPECT_EQ(Physics::SphereCastAll({0, 0.8f, 0}, 0.4f, kRight, 20, std::span{hits}.first(1),
                                     kAllLayers),
              1);
}

TEST_F(QueryTest, SeesWhatChangedEarlierInTheFrame) {
    Object& parent = At({0, 0, 0});
    BoxCollider& box = parent.AddChild("Box").Add<BoxCollider>();
    const auto found = [](Vec3 at) {
        return Physics::OverlapBox(at, Vec3{0.1f}, kNoRotation, MaskOf(0));
    };
    RunFrames();
    for (const float x : {10.0f, 20.0f}) {
        // No frame runs between the move and the query, which must find the box in its new place
        // and no longer in the old one.
        parent.SetPosition({x, 0, 0});
        EXPECT_THAT(found({x, 0, 0}), ElementsAre(&box));
        EXPECT_THAT(found({x - 10, 0, 0}), IsEmpty());
    }
    box.SetCentre({0, 5, 0});
    EXPECT_THAT(found({20, 5, 0}), ElementsAre(&box));

    box.SetEnabled(false);
    parent.SetPosition({30, 0, 0});
    EXPECT_THAT(found({30, 5, 0}), IsEmpty());
    // Bounds follow the parent even while the collider is disabled: 30 and 5 from its place, and
    // half a metre of box.
    EXPECT_THAT(box.WorldBounds().max, IsNear(Vec3{30.5f, 5.5f, 0.5f}, 1e-4f));
    box.SetEnabled(true);
    EXPECT_THAT(found({30, 5, 0}), ElementsAre(&box));
    box.Owner().SetLayer(2);
    EXPECT_THAT(found({30, 5, 0}), IsEmpty());
}

}  // namespace
}  // namespace platform
