/*
 * Checks how objects and components live: hook order, switching, destruction, empty refs, poses
 * and spawning. Witness components append their hooks to the fixture's diary while the tests run
 * frames, and Read() returns the text and empties it, so a check sees what came since the last
 * Read(). Actions given to a witness change the tree from inside a hook.
 */
#include "platform/scene/Witness.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

struct Diary {
    std::string diary;

    std::string Read() { return std::exchange(diary, ""); }
};

// Diary comes first so that its string is built before WorldTest and destroyed after it, as
// witnesses refer to it and may write while the world goes down.
class ObjectTest : protected Diary, public WorldTest {};

TEST_F(ObjectTest, HooksRunInCreationOrderAndOnlyWhenTheTreeIsWhole) {
    Build([&](Object& root) {
        root.AddChild("child").Add<Witness>(diary, "a");
        root.Add<Witness>(diary, "b");
        Object& hidden = root.AddChild("hidden");
        hidden.Add<Witness>(diary, "c");
        hidden.SetActive(false);
        EXPECT_EQ(diary, "");
    });
    EXPECT_EQ(Read(), "a.create b.create c.create a.enable b.enable ");
    RunFrames();
    EXPECT_EQ(Read(), "a.start b.start a.step b.step a.frame b.frame a.late b.late ");
}

TEST_F(ObjectTest, SwitchingKeepsTheOrderAndStartsOnlyOnce) {
    auto& first = Object::Create("first").Add<Witness>(diary, "a");
    auto& second = Object::Create("second").Add<Witness>(diary, "b");
    RunFrames();
    first.Owner().SetActive(false);
    RunFrames();
    second.SetEnabled(false);
    Read();
    // b is switched on before a, yet the step, frame and late hooks still run a before b: creation
    // sets their order, not enabling.
    second.SetEnabled(true);
    first.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(Read(), "b.enable a.enable a.step b.step a.frame b.frame a.late b.late ");
}

TEST_F(ObjectTest, DestroyWaitsForTheLateHooksAndForItsDelay) {
    Object& object = Object::Create("doomed");
    const Ref<Witness> witness = object.AddChild("child").Add<Witness>(diary, "a");
    witness->actions["frame"] = [&] { object.Destroy(); };
    const Ref<Object> later = Object::Create("later");
    later->Destroy(1);
    RunFrames();
    EXPECT_THAT(Read(), testing::EndsWith("a.frame a.late a.disable a.destroy "));
    EXPECT_FALSE(witness);
    // 1 + 58 = 59 frames leave the object alive and 61 do not, which brackets the delay of 1
    // second.
    RunFrames(58);
    EXPECT_TRUE(later);
    RunFrames(2);
    EXPECT_FALSE(later);
}

TEST_F(ObjectTest, AHookMayDestroyItsOwnTreeAndOthers) {
    Object& parent = Object::Create("parent");
    auto& killer = parent.AddChild("killer").Add<Witness>(diary, "a");
    auto& victim = Object::Create("victim").Add<Witness>(diary, "b");
    RunFrames();
    killer.actions["frame"] = [&] { killer.Owner().DestroyNow(); };
    killer.actions["disable"] = [&] { parent.DestroyNow(); };
    killer.actions["destroy"] = [&] { victim.DestroyNow(); };
    Read();
    RunFrames(2);
    // b.frame is missing because the victim goes before its turn, and a.disable appears once
    // although parent.DestroyNow() reaches the killer again in the middle of its destruction.
    EXPECT_EQ(Read(), "a.step b.step a.frame a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(FindByName("parent"));
    // victim is the component, so DestroyNow() took that and left its object.
    EXPECT_FALSE(FindByName("victim")->Get<Witness>());
}

TEST_F(ObjectTest, AnEmptyRefAbandonsOneHookAndNamesTheComponent) {
    Object::Create("faulty").Add<Witness>(diary, "a").actions["frame"] = [] {
        Ref<Object> {
            } -> SetActive(false);
    };
    Object::Create("sound").Add<Witness>(diary, "b");
    RunFrames();
    EXPECT_THAT(Read(), testing::EndsWith("a.frame b.frame a.late b.late "));
    EXPECT_EQ(log.Take("Witness on \"faulty\""), 1);
}

TEST_F(ObjectTest, TransformsComposeAndReparentingKeepsTheWorldPose) {
    Object& car = Object::Create("car");
    Object& seat = car.AddChild("seat", {1, 0, 0});
    car.SetWorldPose({{10, 0, 0}, Euler(0, 90, 0)});
    car.SetLocalScale(Vec3{2});
    // The seat's offset (1, 0, 0) doubles to (2, 0, 0), the turn by 90 degrees makes it (0, 0,
    // -2), and the car adds (10, 0, 0).
    EXPECT_THAT(seat.Position(), IsNear(Vec3(10, 0, -2), 1e-5f));

    Object& rider = Object::Create("rider");
    rider.SetPosition({10, 1, -2});
    rider.SetParent(seat);
    EXPECT_THAT(rider.LocalPosition(), IsNear(Vec3(0, 0.5f, 0), 1e-5f));
    EXPECT_THAT(rider.Scale(), IsNear(Vec3{1}, 1e-5f));
    car.Move({0, 0, 5});
    EXPECT_THAT(rider.Position(), IsNear(Vec3(10, 1, 3), 1e-5f));
    EXPECT_THAT(rider.Forward(), IsNear(kForward, 1e-5f));

    // The rider already hangs below the car, so this would close a loop. It is refused and logged,
    // and switching the car still hides the rider until that is detached.
    car.SetParent(rider);
    EXPECT_EQ(log.Take("below itself"), 1);
    car.SetActive(false);
    rider.SetParent({});
    EXPECT_TRUE(rider.IsActive());
}

TEST_F(ObjectTest, ACopyIsTheRecipeRunAgainAndIsInPlaceBeforeItWakes) {
    Vec3 wokeAt;
    const Recipe recipe{"crate", [&](Object& root) {
                            root.Add<Witness>(diary, "a").actions["create"] = [&wokeAt, &root] {
                                wokeAt = root.Position();
                            };
                        }};
    Object& original = Object::Spawn(recipe);
    original.SetName("changed");
    EXPECT_EQ(Object::Spawn(original.MadeFrom(), Vec3{1, 2, 3}).Name(), "crate");
    EXPECT_EQ(wokeAt, Vec3(1, 2, 3));
}

}  // namespace
}  // namespace platform
