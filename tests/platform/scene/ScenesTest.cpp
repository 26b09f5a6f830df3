/*
 * Checks replacing, adding and unloading scenes, in the foreground and in the background. A
 * definition pairs a name with a builder, and a requested load is carried out by a later frame, so
 * the tests compare what exists before and after running frames. The background tests also control
 * when preparation jobs end and when the finished scene may take over.
 */
#include <atomic>
#include <thread>

#include "platform/scene/Witness.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

// The builder captures the name by value because it runs at load time, when the caller's string
// may be gone.
SceneDefinition SceneWithObject(const std::string& name) {
    return {name, [name](Scene& scene) { scene.Add(name); }};
}

TEST(Scenes, ALoadReplacesAllButWhatIsKeptAndOldObjectsCanSeeEachOtherGo) {
    std::string diary;
    LogWatch log;
    World world;
    Scenes::Define({{"first",
                     [&](Scene& scene) {
                         const Ref<Object> older = scene.Add("older");
                         older->Add<Witness>(diary, "a");
                         scene.Add("newer").Add<Witness>(diary, "b").actions["destroy"] = [older] {
                             older->SetName("seen");
                         };
                         scene.Add("kept").KeepAcrossScenes();
                     }},
                    SceneWithObject("second")});
    Scenes::Load(7);
    EXPECT_EQ(log.Take("build index 7"), 1);
    Scenes::Load(0);
    world.RunFrame();
    diary.clear();
    Scenes::Load("second");
    EXPECT_TRUE(FindByName("older"));
    world.RunFrame();
    // Both objects are disabled before the first destroy hook runs, and newer's destroy action can
    // still reach older after a.destroy.
    EXPECT_EQ(diary, "a.disable b.disable a.destroy b.destroy ");
    EXPECT_TRUE(FindByName("second"));
    EXPECT_TRUE(FindByName("kept")->IsActive());
    EXPECT_EQ(Clock::SinceSceneLoad(), 0);
}

using BackgroundLoad = WorldTest;

TEST_F(BackgroundLoad, FramesGoOnWhileItWorksAndItWaitsToBeActivated) {
    std::atomic<bool> mayFinish = false;
    SceneDefinition city = SceneWithObject("city");
    // The second job blocks its thread until mayFinish changes, so frames can go on only if it
    // runs on another thread.
    city.preparations = {[] {}, [&] { mayFinish.wait(false); }};
    Scenes::Define({city});
    const Ref<Object> loadingScreen = Object::Create("loading");

    const auto load = Scenes::LoadInBackground(0);
    load->allowActivation = false;
    while (load->Progress() == 0) RunFrames();
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);

    // The flag is set before the notification, since a woken wait(false) that still reads false
    // goes back to sleep.
    mayFinish = true;
    mayFinish.notify_all();
    while (load->Progress() < SceneLoad::kReady) RunFrames();
    RunFrames(5);
    EXPECT_TRUE(loadingScreen);
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(FindByName("city"));
    EXPECT_FALSE(loadingScreen);
}

TEST_F(BackgroundLoad, InLockstepAnAdditiveSceneArrivesAfterOneFramePerJob) {
    SceneDefinition city = SceneWithObject("city");
    city.preparations.assign(3, [] { std::this_thread::yield(); });
    Scenes::Define({SceneWithObject("loading"), city});
    Scenes::SetLockstepLoading(true);
    Scenes::Load(0);
    RunFrames();

    const auto load = Scenes::LoadInBackground(1, LoadMode::Additive);
    RunFrames(2);
    // In lockstep three jobs take three frames, however fast they are: two frames are one short.
    EXPECT_FALSE(load->IsDone());
    RunFrames();
    EXPECT_TRUE(FindByName("city") && FindByName("loading"));
    Scenes::Unload("loading");
    RunFrames();
    EXPECT_FALSE(FindByName("loading"));
    EXPECT_EQ(Scenes::Active().Name(), "city");
}

}  // namespace
}  // namespace platform
