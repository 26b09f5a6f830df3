/*
 * Builds a small skeleton out of plain objects and checks the poses that masked layers, hand
 * targets and looking produce on it. Each frame the animator poses the bones and calls
 * OnAnimationReach, where the test sets its targets for that pass. The tests then read single
 * bones: pitches in local space, hands and turns in world space.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

/// Stands with every bone pitched by `degrees`.
ClipPtr Bent(float degrees) {
    // The same pitch for every bone makes the share of a layer readable on whichever bone a test
    // picks.
    BodyPose pose{.hips = kUp};
    pose.rotations.fill(Euler(degrees, 0, 0));
    return MakeClip({.frames = {pose}});
}

// Targets belong inside this callback and hold for one pass, so reach has to set them anew each
// frame.
struct Reacher : Component {
    std::function<void()> reach = [] {};

    void OnAnimationReach() override { reach(); }
};

class HumanoidAnimatorTest : public WorldTest {
protected:
    void Use(std::vector<AnimatorLayer> layers) {
        Build([&](Object& root) {
            Skeleton bones;
            // Hangs each bone under the one before it and gives them consecutive indices, so the
            // offsets must follow the order of the Bone values.
            const auto chain = [&](Object* parent, Bone first, const std::vector<Vec3>& offsets) {
                int index = IndexOf(first);
                for (const Vec3& offset : offsets) {
                    bones[index++] = parent = &parent->AddChild("Bone", offset);
                }
            };
            const Vec3 up{0, 0.15f, 0};
            const Vec3 down{0, -0.3f, 0};
            chain(&root, Bone::Hips, {kUp, up, up, up, up});
            for (const Side side : {Side::Left, Side::Right}) {
                const Vec3 out{side == Side::Left ? -0.1f : 0.1f, 0, 0};
                chain(bones[IndexOf(Bone::Chest)].Get(), OnSide(side, Bone::LeftShoulder),
                      {out, out, down, down, -up});
                chain(bones[0].Get(), OnSide(side, Bone::LeftThigh), {out, down, down, -up});
                // The hand is a grip below the wrist, turned by 90 degrees. A hand target
                // therefore has to be carried back to the wrist through that offset and turn.
                bones[IndexOf(OnSide(side, Bone::LeftHand))] =
                    bones[IndexOf(OnSide(side, Bone::LeftWrist))]->AddChild("Grip", {0, -0.08f, 0},
                                                                            Euler(90, 0, 0));
            }
            animator = root.Add<Animator>(MakeController({{}, layers}));
            animator->SetSkeleton(bones);
            reacher = root.Add<Reacher>();
            // Away from the origin and turned, so that a mix-up of local and world space shows:
            // one unit ahead of the root is (6, 0, 5).
            root.SetWorldPose({{5, 0, 5}, Euler(0, 90, 0)});
        });
    }

    Object& At(Bone bone) { return *animator->GetBone(bone); }
    float Pitch(Bone bone) { return At(bone).LocalEuler().x; }
    Vec3 Ahead(Vec3 offset) { return animator->Owner().ToWorldPoint(offset); }

    Ref<Animator> animator;
    Ref<Reacher> reacher;
};

TEST_F(HumanoidAnimatorTest, LayersKeepToTheirMasksAndWeightsAndAnEmptyStateLetsThrough) {
    // The forearm goes from 10 halfway to 50, which is 30, and the additive layer puts 5 on top
    // for 35. The shin is in neither mask and stays at 10.
    Use({{.states = {{"Base", Bent(10)}}},
         {.states = {{"Empty"}, {"Arm", Bent(50)}}, .mask = kRightArm, .weight = 0.5f},
         {.states = {{"Empty"}, {"Jolt", Bent(5)}}, .mask = kUpperBody, .additive = true}});
    RunFrames();
    EXPECT_NEAR(Pitch(Bone::RightForearm), 10, 0.1f);

    animator->Play("Arm");
    RunFrames();
    EXPECT_NEAR(Pitch(Bone::RightForearm), 30, 0.1f);
    EXPECT_NEAR(Pitch(Bone::LeftForearm), 10, 0.1f);

    animator->Play("Jolt");
    RunFrames();
    EXPECT_NEAR(Pitch(Bone::RightForearm), 35, 0.1f);
    EXPECT_NEAR(Pitch(Bone::LeftShin), 10, 0.1f);
}

TEST_F(HumanoidAnimatorTest, TheLeftHandFindsAGripThatTheRightHandHasJustMoved) {
    Use({{.states = {{"Stand", Bent(0)}}}});
    Object& foreGrip = At(Bone::RightHand).AddChild("Fore-grip", {0, 0, 0.15f});
    const Pose aim{Ahead({0.1f, 1.3f, 0.3f}), Euler(-10, 85, 0)};
    reacher->reach = [&] {
        // The left target is set first although it hangs on the right hand. The right arm has to
        // be solved before it, or the left hand would reach for the old place of the grip.
        animator->SetHandTarget(Side::Left, foreGrip, 1, 1);
        animator->SetHandTarget(Side::Right, aim, 1, 1);
    };
    RunFrames();
    EXPECT_THAT(At(Bone::RightHand).Position(), IsNear(aim.position, 0.002f));
    EXPECT_LT(Angle(At(Bone::RightHand).Rotation(), aim.rotation), 0.5f);
    EXPECT_THAT(At(Bone::LeftHand).Position(), IsNear(foreGrip.Position(), 0.002f));
    EXPECT_LT(At(Bone::RightForearm).Position().y, aim.position.y) << "the elbow hangs down";

    reacher->reach = [] {};
    RunFrames();
    EXPECT_LT(At(Bone::RightHand).Position().y, 0.7f) << "a target holds for one pass";
}

TEST_F(HumanoidAnimatorTest, AnArmPointsAtWhatItCannotReach) {
    Use({{.states = {{"Stand", Bent(0)}}}});
    reacher->reach = [&] {
        // Straight ahead of the shoulder but 50 away, for an arm with two links of 0.3. The hand
        // must stop at about arm's length on the line to it.
        animator->SetHandTarget(Side::Right, {Ahead({0.2f, 1.3f, 50}), Euler(0, 90, 0)}, 1, 1);
    };
    RunFrames();
    EXPECT_THAT(At(Bone::RightHand).Position(), IsNear(Ahead({0.2f, 1.3f, 0.72f}), 0.04f));
}

TEST_F(HumanoidAnimatorTest, TheLookIsSharedByBodyAndHeadAndStopsAtItsClamp) {
    Use({{.states = {{"Stand", Bent(0)}}}});
    // Equal parts right and ahead make 45 degrees, and the height matches the top of the spine, so
    // the look is a turn alone.
    Vec3 point = Ahead({100, 1.6f, 100});
    reacher->reach = [&] { animator->LookAt(point, {.body = 0.4f, .head = 1, .clamp = 1}); };
    const auto turnOf = [&](Bone bone) { return DeltaAngle(90, At(bone).EulerAngles().y); };
    RunFrames();
    EXPECT_NEAR(turnOf(Bone::Head), 45, 1);
    // The body takes 0.4 of 45, which is 18. The head's turn is measured in world space and
    // includes that share, so it adds only the other 27.
    EXPECT_NEAR(turnOf(Bone::Chest), 18, 1);

    // The callback captures point by reference, so the next pass looks here. The target is behind
    // to the left, some 174 degrees round, and the head stops at 70.
    point = Ahead({-10, 1.6f, -100});
    RunFrames();
    EXPECT_NEAR(turnOf(Bone::Head), -70, 1);
}

}  // namespace
