/*
 * Moves bodies in and out of a trigger sphere and checks the notices that each side gets. The
 * fixture's zone carries a witness, so a test places visitors, runs frames and takes the list.
 * Visitors are kinematic, so they stay where they are put and whatever happens comes from the
 * test's own step.
 */
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public WorldTest {
protected:
    TriggerTest() { zone.Add<SphereCollider>(2.0f).SetTrigger(true); }

    static Object& Visitor(Vec3 position, std::string name = "Visitor") {
        Body& body = Crate(position, std::move(name));
        body.SetKinematic(true);
        return body.Owner();
    }

    // Set up before the constructor's body, so the witness is in place when the sphere is added.
    Object& zone = At({0, 0, 0}, "Zone");
    Witness& witness = zone.Add<Witness>();
};

TEST_F(TriggerTest, NoticesTrueOverlapWithBodiesOnly) {
    Block({0, 0, 0}, Vec3{1}, "Scenery");
    Block({0, 0, 0}, Vec3{1}, "Other zone").SetTrigger(true);
    // The crate's nearest corner is at (1.5, 1.5, 1.5), 2.6 m from the centre: outside the sphere,
    // but inside the box around it.
    Visitor({2, 2, 2}, "In the bounds only");
    Visitor({0, 0, 0}, "Ignored").SetLayer(7);
    Physics::SetLayersCollide(0, 7, false);
    // Its top is at -1.9, so it dips 0.1 m into the sphere.
    Crate({0, -2.4f, 0}, "Dynamic").SetGravity(false);
    RunFrames(200);
    EXPECT_THAT(witness.Take(), ElementsAre("enter Dynamic"));
    // The first of the 200 frames brings the enter and each later one a stay, though the crate
    // lies still.
    EXPECT_EQ(witness.stays, 199);
}

TEST_F(TriggerTest, ATriggerOnABodyTellsItsObjectAndTheBodysButIgnoresThatBody) {
    Object& car = Visitor({9, 0, 0}, "Car");
    Object& handle = car.AddChild("Handle", {-1, 0, 0});
    handle.Add<BoxCollider>(Vec3{2}).SetTrigger(true);
    Witness& onCar = car.Add<Witness>();
    Witness& onHandle = handle.Add<Witness>();
    RunFrames();
    // The handle now spans 1.5 to 3.5 and reaches into the zone, while the car's own box starts at
    // 3. The handle overlaps that box all along, which must bring no notice.
    car.SetPosition({3.5f, 0, 0});
    RunFrames();
    EXPECT_THAT(witness.Take(), ElementsAre("enter Handle"));
    EXPECT_THAT(onHandle.Take(), ElementsAre("enter Zone"));
    EXPECT_THAT(onCar.Take(), ElementsAre("enter Zone"));
}

TEST_F(TriggerTest, ExitComesHoweverTheVisitorLeaves) {
    const std::function<void(Object&)> ways[] = {
        [](Object& visitor) {
            visitor.SetPosition({50, 0, 0});
        },
        [](Object& visitor) { visitor.SetActive(false); },
        [](Object& visitor) { visitor.Get<Collider>()->SetEnabled(false); },
        [](Object& visitor) { visitor.SetLocalScale(Vec3{0.1f}); },
        [](Object& visitor) { visitor.Get<Body>()->Destroy(); },
        [](Object& visitor) { visitor.Get<Collider>()->Destroy(); },
        [](Object& visitor) { visitor.Destroy(); },
    };
    for (const auto& leave : ways) {
        // The visitor reaches only 0.2 m into the zone, so shrinking it is enough to take it out.
        // Some visitors stay in the world after their turn and must keep silent in the later ones.
        Object& visitor = Visitor({2.3f, 0, 0});
        RunFrames(2);
        leave(visitor);
        RunFrames(2);
        EXPECT_THAT(witness.Take(), ElementsAre("enter Visitor", "exit Visitor")) << &leave - ways;
    }
}

TEST_F(TriggerTest, ResizingInsideIsNoExit) {
    Object& visitor = Visitor({0, 0, 0});
    RunFrames();
    // Clears the enter notice, so that an exit and a second enter would both show.
    witness.Take();
    visitor.Get<BoxCollider>()->SetSize(Vec3{0.5f});
    RunFrames();
    EXPECT_THAT(witness.Take(), IsEmpty());
}

TEST_F(TriggerTest, APickupThatRemovesItselfIsTakenOnce) {
    int taken = 0;
    witness.onEnter = [&](Collider&) {
        ++taken;
        // Destroys the zone at once, while its notices are still being given out. The second
        // visitor is inside in the same frame, and neither side may hear of that overlap any more.
        zone.DestroyNow();
    };
    Visitor({1, 0, 0});
    Witness& late = Visitor({-1, 0, 0}).Add<Witness>();
    RunFrames(2);
    EXPECT_EQ(taken, 1);
    EXPECT_THAT(late.Take(), IsEmpty());
}

}  // namespace
}  // namespace platform
