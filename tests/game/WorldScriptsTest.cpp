/*
 * Checks five small world scripts, each in a world made only for it. Build hands over the root
 * object, where a test hangs its objects and sets the script's fields by hand. RunFrames and
 * RunSeconds then let the scripts work, and the test reads back positions, parents and child
 * counts. References taken inside the Build lambda are kept outside it, because the checks come
 * after building. Conditions are driven by writing to public fields such as a timer or a create
 * flag.
 */
#include "game/world/ChangeParent.h"
#include "game/world/areas/CarMagArea.h"
#include "game/world/motion/Rotate.h"
#include "game/world/motion/ShitInAir.h"
#include "support/WorldTest.h"

namespace {

using WorldScriptsTest = WorldTest;
using testing::AnyOf, testing::Eq;

TEST_F(WorldScriptsTest, AFlightEndsThreeOrFourPointsOnAndHidesItsObject) {
    constexpr float kSpacing = 100;
    Ref<Corvane::ShitInAir> flights;
    Ref<Object> kite;
    std::vector<Ref<Object>> points;
    Build([&](Object& root) {
        flights = root.Add<Corvane::ShitInAir>();
        for (int i = 0; i < 5; ++i) {
            points.emplace_back(root.AddChild("Point", {kSpacing * i, 50, 0}));
        }
        flights->points = points;
        kite = root.AddChild("Kite");
        // The kite starts hidden, so its being active later can only come from the launch.
        kite->SetActive(false);
        flights->objs = {{.obj = kite, .speed = 1}};
    });
    RunFrames();
    // A timer already below zero makes the launch due on the next frame, with no need to sit
    // through waitTime.
    flights->timer = -1;
    RunFrames();
    ASSERT_TRUE(kite->IsActive() && flights->objs[0].flying);
    EXPECT_EQ(flights->timer, flights->waitTime);
    // The chosen start is found by where the kite is. It has barely moved after its launch, so 2 m
    // is slack enough, and with points 100 m apart no second one can match.
    const auto from = std::ranges::find_if(points, [&](const Ref<Object>& point) {
        return Distance(point->Position(), kite->Position()) < 2;
    });
    ASSERT_NE(from, points.end());
    const int start = static_cast<int>(from - points.begin());
    const Ref<Object> to = flights->objs[0].point;
    // Indices wrap round the five points: from start 3 the goal is 6 % 5 = 1 or 7 % 5 = 2, so it
    // is never the start itself.
    EXPECT_THAT(to, AnyOf(Eq(points[(start + 3) % 5]), Eq(points[(start + 4) % 5])));

    // A hundred metres a second for each unit of speed.
    const float seconds = Distance(points[start]->Position(), to->Position()) / 100;
    // From point 0 to point 3 is 300 m, or 3 s: the kite must still fly at 2.9 s and be gone at
    // 3.1 s.
    RunSeconds(seconds - 0.1f);
    EXPECT_TRUE(kite->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(kite->IsActive() || flights->objs[0].flying);
    EXPECT_THAT(kite->Position(), IsNear(to->Position(), 0.01f));
}

TEST_F(WorldScriptsTest, AnAdoptedObjectFollowsTheMarkerInItsOldPlace) {
    Ref<Object> hand, gun, knife;
    Ref<ChangeParent> held;
    Build([&](Object& root) {
        hand = root.AddChild("Hand", {1, 0, 0});
        gun = hand->AddChild("Gun", {0, 0, 1});
        knife = hand->AddChild("Knife", {0, 0, -1});
        held = root.AddChild("Held things").Add<ChangeParent>();
        held->objects = {{.obj = gun}};
    });
    RunFrames();
    // The gun is adopted from the list set while building and the knife by a call at run time. The
    // two ways name the marker left in the hand differently, "Here" and "Copy".
    held->AddObject(knife);
    EXPECT_TRUE(gun->Parent() == held->Owner() && knife->Parent() == held->Owner());
    EXPECT_TRUE(hand->FindChild("Gun Here") && hand->FindChild("Knife Copy"));
    ASSERT_EQ(held->mObjects.size(), 2u);

    hand->SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_THAT(gun->Position(), IsNear(Vec3{5, 0, 1}, 1e-4f));
    EXPECT_THAT(knife->Position(), IsNear(Vec3{5, 0, -1}, 1e-4f));

    // A hidden object is left behind, and is on its marker again the moment it is shown.
    knife->SetActive(false);
    hand->SetPosition({9, 0, 0});
    RunFrames();
    EXPECT_THAT(gun->Position(), IsNear(Vec3{9, 0, 1}, 1e-4f));
    // No frame runs between showing the knife and reading its position, so the catching up has to
    // happen on activation and not in a later update.
    knife->SetActive(true);
    EXPECT_THAT(knife->Position(), IsNear(Vec3{9, 0, -1}, 1e-4f));
}

TEST_F(WorldScriptsTest, AGridOfPointsLeavesOutTheFirstRowAndIsMadeAfresh) {
    Ref<CarMagArea> grid;
    Build([&](Object& root) {
        grid = root.Add<CarMagArea>();
        grid->pointStart = root.AddChild("Bay", {1, 0, 2});
        grid->length = 3;
        grid->weigth = 2;
    });
    // The second pass shows that old points are replaced: adding to them would give eight.
    for (int twice = 0; twice < 2; ++twice) {
        grid->create = true;
        RunFrames();
        ASSERT_EQ(grid->points.size(), 4u);
    }
    // Two columns and three rows less the first leave 2 x 2 = 4 points. At 5 m spacing from the
    // bay at (1, 0, 2) they run from z 7 to 12 and from x 1 to 6.
    EXPECT_EQ(grid->points.front()->Position(), (Vec3{1, 0, 7}));
    EXPECT_EQ(grid->points.back()->Position(), (Vec3{6, 0, 12}));
    // The bay itself is a child too, which makes five with the points and leaves one after
    // clearing.
    EXPECT_EQ(grid->Owner().ChildCount(), 5);

    grid->clear = true;
    RunFrames();
    EXPECT_TRUE(grid->points.empty());
    EXPECT_EQ(grid->Owner().ChildCount(), 1);
}

TEST_F(WorldScriptsTest, EachRotatorTurnsAtItsOwnUnit) {
    Ref<Object> slow, fast, still;
    Build([&](Object& root) {
        slow = root.AddChild("Slow");
        auto& tens = slow->Add<Corvane::Rotate>();
        tens.rotateAxe = Corvane::RotateAxe::Y;
        // Both turning objects should do 90 degrees a second, 9 x 10 here and 0.09 x 1000 below,
        // and so reach 45 in half a second.
        tens.speed = 9;
        fast = root.AddChild("Fast");
        auto& thousands = fast->Add<Rotate>();
        thousands.rotation = Rotation::y;
        thousands.speed = 0.09f;
        still = root.AddChild("Still");
        auto& none = still->Add<Corvane::Rotate>();
        // An axis value of 3 must leave the object unturned although its speed is set.
        none.rotateAxe = static_cast<Corvane::RotateAxe>(3);
        none.speed = 9;
    });
    RunSeconds(0.5f);
    EXPECT_NEAR(slow->EulerAngles().y, 45, 0.5f);
    EXPECT_NEAR(fast->EulerAngles().y, 45, 0.5f);
    EXPECT_EQ(still->Rotation(), kNoRotation);
}

}  // namespace
