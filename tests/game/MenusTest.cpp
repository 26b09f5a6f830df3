/*
 * Checks the pause menu, the map in it, the offer of a free reward for a video, the main menu and
 * the vehicle gauges. MenusTest extends the HubTest city with a canvas, a zoomable map and a
 * GameMenu, then starts the profile so that each test begins in a running game. Much of it is
 * about the clock: pausing and the offer both stop time, and closing one must not restart time
 * that the other had stopped. Network and video availability are switched by hand, through the
 * probe address and AdNetworks.
 */
#include "game/HubTest.h"
#include "game/map/PinchOfZoom.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/settings/Settings.h"
#include "platform/audio/Mixer.h"
#include "platform/host/Application.h"
#include "platform/online/AdNetworks.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "population/traffic/AIVehicle.h"
#include "services/ads/AdsManager.h"
#include "support/AnalyticsWatch.h"
#include "support/Hands.h"
#include "support/LoopbackServer.h"

namespace Corvane {
namespace {

class MenusTest : public HubTest {
protected:
    MenusTest() {
        city->Owner().Add<Settings>();
        Build([this](Object& root) {
            root.Add<Canvas>();
            UiRect& view = UiRect::AddTo(root, "Map");
            zoom = view.Add<PinchOfZoom>();
            zoom->SetContent(
                view.AddChild("Picture").PlaceCentre(anchor::kCentre, {0, 0}, {2000, 2000}));
            menu = root.Add<GameMenu>();
            menu->pinchOfZoom = zoom;
            menu->bigCam = Object::Create("Camera");
            menu->bigCam->SetWorldPose({{0, 100, 0}, Euler(90, 0, 0)});
            menu->bigCam->Add<Camera>().target = Camera::MakeTarget({64, 64});
            menu->textCubes = root.AddChild("Targets").Add<Text>();
            menu->textAD = root.AddChild("Offer").Add<Text>();
            // All three start hidden, so finding one active later means the menu has shown it.
            for (auto* piece : {&menu->shopButton, &menu->panelADFree, &menu->watchBtn}) {
                *piece = root.AddChild("Piece");
                (*piece)->SetActive(false);
            }
        });
        profile->Init(true, false);
        RunFrames();
    }
    // The configuration is global, so a probe address set by one test would otherwise reach the
    // next.
    ~MenusTest() override { Application::Configure({}); }

    // The panel may take some frames to appear. Call this with the panel closed; if it is already
    // open the loop ends without waiting.
    void OpenOffer() {
        menu->CheckVideo();
        while (!menu->panelADFree->IsActive()) RunFrames();
    }

    Ref<GameMenu> menu;
    Ref<PinchOfZoom> zoom;
};

TEST_F(MenusTest, PausingMutesAndSavesUnlessThePlayerIsWanted) {
    const AnalyticsWatch analytics;
    for (const bool wanted : {false, true}) {
        if (wanted) police->PlusStar(1);
        // The second round sets a health of 10 while the player is wanted. The stored value must
        // still be the 80 of the first round, which shows that this pause saved nothing.
        hero->curHealth = wanted ? 10 : 80;
        menu->MenuUp();
        EXPECT_EQ(Clock::Scale(), 0);
        EXPECT_EQ(Mixer::Decibels("SFX"), -80);
        EXPECT_EQ(menu->shopButton->IsActive(), !wanted);
        EXPECT_EQ(save::Health().Get(), 80);
        menu->MenuDown();
        EXPECT_EQ(Clock::Scale(), 1);
        EXPECT_EQ(Mixer::Decibels("SFX"), 0);
    }
    EXPECT_EQ(analytics.Count("map_button"), 1);
}

TEST_F(MenusTest, TheOfferNeedsNetworkAndVideoAndLeavesTimeAsItFoundIt) {
    auto& ads = Object::Create("Adverts").Add<AdsManager>();
    ads.networkBAppId_GP = "app";
    ads.networkBZone_GP = "zone";
    ads.networkBRewardZone_GP = "video";
    ads.Init(true);
    RunFrames();
    AdNetworks::SetReachable(true);
    RunSeconds(1);
    ASSERT_TRUE(ads.CheckVideo());
    OpenOffer();
    // Asks again while the offer is already open and time stands still. A single close must still
    // bring the scale back to 1, not to the 0 found by this second call.
    menu->CheckVideo();
    EXPECT_EQ(menu->textAD->GetText(), "No video. Try again later.");
    EXPECT_EQ(Clock::Scale(), 0);
    menu->CloseFreePanel();
    EXPECT_EQ(Clock::Scale(), 1);

    const LoopbackServer server;
    Application::Configure({.probeAddress = server.Address()});
    // The offer now opens over a paused game, so closing it has to leave the clock at 0.
    menu->MenuUp();
    OpenOffer();
    EXPECT_TRUE(menu->watchBtn->IsActive());
    menu->CloseFreePanel();
    EXPECT_EQ(Clock::Scale(), 0);
}

/// The video was there when the offer opened, and is gone when the player asks for it.
TEST_F(MenusTest, AVideoThatDoesNotStartTakesTheStopPanelDownAndLeavesNoFreeMoney) {
    const LoopbackServer server;
    Application::Configure({.probeAddress = server.Address()});
    city->stopPanel = Object::Create("Stop panel");
    city->stopPanel->SetActive(false);
    auto& ads = Object::Create("Adverts").Add<AdsManager>();
    ads.networkBAppId_GP = "app";
    ads.networkBZone_GP = "zone";
    ads.networkBRewardZone_GP = "video";
    ads.Init(true);
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "from the paused menu" : "from the HUD");
        AdNetworks::SetReachable(true);
        RunSeconds(1);
        ASSERT_TRUE(ads.CheckVideo());
        if (fromMenu) menu->MenuUp();
        OpenOffer();
        ASSERT_TRUE(menu->watchBtn->IsActive());
        // Cutting the network after the offer has opened means the checks have passed and it is
        // the video itself that fails to start.
        AdNetworks::SetReachable(false);
        menu->FreeMoney();
        RunFrames();
        // Reads the panel's own flag, so an inactive parent could not hide a panel left switched
        // on.
        EXPECT_FALSE(city->stopPanel->IsActiveSelf());
        EXPECT_FALSE(profile->freeMoney);
        EXPECT_EQ(Clock::Scale(), fromMenu ? 0 : 1);
    }
}

TEST_F(MenusTest, TheMapOpensOnThePlayerAndAPinchZoomsWithoutPanning) {
    UiRect& picture = *zoom->Content();
    picture.SetAnchoredPosition({100, 0});
    menu->MenuUp();
    // Init has put the hero at kHome, where x is 5, to the right of the camera at x 0. The map
    // marks this by moving the pivot right of the middle and dropping the old offset of 100.
    EXPECT_GT(picture.Pivot().x, 0.5f);
    EXPECT_EQ(picture.AnchoredPosition(), Vec2{0});

    Hands hands{world};
    hands.HoldAt({500, 300}, 0);
    hands.HoldAt({700, 300}, 1);
    hands.Slide({-20, 0}, 0, 5);
    hands.Lift(1);
    // One finger is still down after the pinch. Its drag must not move the map, and the zoom has
    // to work although the menu has stopped the clock.
    hands.Slide({-100, 0}, 0, 5);
    RunSeconds(1);
    EXPECT_NEAR(picture.Owner().LocalScale().x, 1.54f, 0.01f);
    EXPECT_EQ(picture.AnchoredPosition(), Vec2{0});

    const Rect before = picture.ScreenRect();
    // Changing the pivot alone would make the picture jump, so SetPivot has to shift the position
    // to match; the corner on screen stays where it was.
    PinchOfZoom::SetPivot(picture, {0.2f, 0.9f});
    EXPECT_LT(Distance(picture.ScreenRect().min, before.min), 0.01f);
}

TEST_F(MenusTest, TheMainMenuOffersToContinueAfterAVisitAndPaysIntoTheStore) {
    Ref<MainMenu::MenuManager> title;
    Build([&](Object& root) {
        title = root.Add<MainMenu::MenuManager>();
        title->buttonText = root.AddChild("Label").Add<Text>();
        title->money = root.AddChild("Money").Add<Text>();
        title->click = root.Add<SoundSource>();
    });
    // Nothing is stored by hand here: what the fixture's start of the city left behind is enough
    // for the button to read "continue".
    EXPECT_EQ(title->buttonText->GetText(), "继续");
    title->FreeMoney();
    EXPECT_EQ(title->money->GetText(), "200");
    // One below the limit, so the sum would overflow; it has to stop at kMaxInt.
    save::kMoney.Set(save::kMaxInt - 1);
    title->TakeMoney();
    EXPECT_EQ(save::kMoney.Get(), save::kMaxInt);
}

TEST_F(MenusTest, TheGaugesNameTheGear) {
    AIVehicle& car = Object::Create("Car").Add<AIVehicle>();
    car.motorRPM = 9000;
    // An automatic shows N when it barely moves, even in gear 2, but R for gear 0 at speed 5. A
    // manual shows its gear at any speed, so gear 3 at standstill reads "3".
    const std::tuple<bool, int, float, const char*> cases[] = {{true, 2, 30, "2"},
                                                               {true, 0, 5, "R"},
                                                               {true, 2, 1, "N"},
                                                               {false, 3, 0, "3"},
                                                               {false, 0, 0, "R"}};
    for (const auto& [automatic, gear, speed, label] : cases) {
        car.automaticGear = automatic;
        car.currentGear = gear;
        car.vehicleSpeed = speed;
        // The bar and texts are borrowed from other parts of the HUD just to be written to.
        EXPECT_EQ(ShowGauges(car, *profile->armorBar, *menu->textCubes, *menu->textAD), 90);
        EXPECT_EQ(menu->textAD->GetText(), label);
    }
}

}  // namespace
}  // namespace Corvane
