/*
 * Checks the way from the splash screen to the menu and that the player's answer about consent is
 * remembered. Small scenes are defined in code, and Launch plays the start of the game, so a
 * second Launch shows what was kept from the first.
 */
#include "game/flow/LoadingManager.h"
#include "game/flow/ScreenFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "support/WorldTest.h"

namespace {

class SplashTest : public WorldTest {
protected:
    SplashTest() {
        const auto nothing = [](Scene&) {};
        Scenes::Define({{"Splash", BuildSplash},
                        {"Menu", nothing},
                        {"City", nothing},
                        {"Loading", BuildLoading}});
        Scenes::SetLockstepLoading(true);
    }
    // The target scene is static and would carry over into the next test.
    ~SplashTest() override { LoadingManager::sceneToLoad = -1; }

    static void BuildSplash(Scene& scene) {
        auto& fader = scene.Add("Logo").Add<Image>().Owner().Add<ScreenFader>();
        fader.adsm = scene.Add("Adverts").Add<AdsManager>();
        fader.nextLevelName = "Menu";
    }

    static void BuildLoading(Scene& scene) {
        auto& loading = scene.Add("Loading").Add<LoadingManager>();
        loading.loadingText = scene.Add("Text").Add<Text>();
        loading.progressBar = scene.Add("Bar").Add<Image>();
        loading.fadeOverlay = scene.Add("Overlay").Add<Image>();
    }

    void Launch() {
        // The manager can outlive its scene. Destroying it makes the next one start afresh, so the
        // answer has to come from what was stored.
        if (AdsManager::Instance) AdsManager::Instance->Owner().DestroyNow();
        Scenes::Load(scene_index::kSplash);
        RunFrames(2);
    }
};

TEST_F(SplashTest, WaitsForTheAnswerThenLoadsTheMenuAndRemembersARefusal) {
    Launch();
    // Without an answer the splash must wait, however long it takes; the move to Loading starts
    // only after Renouncement.
    RunSeconds(10);
    EXPECT_FALSE(AdsManager::Instance->Consent().has_value());
    FindByType<ScreenFader>()->Renouncement();
    RunSeconds(5.2f);
    EXPECT_EQ(Scenes::Active().Name(), "Loading");
    RunSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");

    Launch();
    EXPECT_EQ(AdsManager::Instance->Consent(), std::optional{false});
}

TEST_F(SplashTest, RemembersConsent) {
    Launch();
    FindByType<ScreenFader>()->Accept();
    Launch();
    EXPECT_EQ(AdsManager::Instance->Consent(), std::optional{true});
}

}  // namespace
