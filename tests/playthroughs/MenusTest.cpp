/*
 * Takes the player through the screens around the game: first launch with privacy question, menu
 * and intro, saving and continuing, death and respawn, the pause menu with map and settings, and
 * the rate panel. Input goes in as touches, keys and mouse moves, and the results are read from
 * the visible texts, the saved values and the live managers. Tests of the start go through
 * StartGame and the menu, while the others enter the city directly. Relaunch separates two runs,
 * so what is checked after it must have come from the save or been set up anew.
 */
#include "character/control/CameraHandler.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/PinchOfZoom.h"
#include "game/profile/PlayerManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/host/Application.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "playthroughs/Playthrough.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateGameTimer.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Corvane;
using testing::Contains;
using testing::Not;
namespace places = content::places;

constexpr float kLongestLoadSeconds = 30;

// Compares whole texts and not parts of them, so 200 is not found in a label that reads 1200.
bool Shows(std::string_view text) {
    return std::ranges::count(VisibleTexts(), text) > 0;
}

// Can be asked at any moment of the loading, as it only tests whether the hub exists and reads
// nothing from it.
bool InCity() {
    return bool{GameManager::instance};
}

/// Taps a slider at a share of its length.
void TapSlider(Hands& hands, std::string_view name, float share) {
    // A track from x 200 to x 600 and a share of 0.75 give a tap at x 500, half-way up the track.
    // The slider has to be on the screen already.
    const Rect track = UiRect::Of(*FindOnScreen(name)->FindChild("Track")).ScreenRect();
    hands.TapAt({Lerp(track.min.x, track.max.x, share), track.Centre().y});
}

/// How many degrees the view turns for one sweep of the mouse.
float TurnOfOneSweep(Hands& hands, const std::function<void()>& settle) {
    // Takes the heading of the camera rig before and after a fixed mouse move of 100. The second
    // reading follows straight after settle, which must therefore run until the view has come to
    // rest. The headings are compared as angles, so passing from 350 to 10 degrees is a turn of
    // 20.
    const Object& rig = GameManager::instance->playerCamera->Owner();
    hands.Press(Key::Z);
    const float before = rig.EulerAngles().y;
    hands.MoveMouse({100, 0});
    settle();
    return DeltaAngle(before, rig.EulerAngles().y);
}

TEST_F(Playthrough, FirstLaunch) {
    StartGame();
    RunSeconds(8);
    ASSERT_TRUE(Shows("Your privacy")) << "The splash screen did not wait for an answer";
    hands.TapText("Decline");
    EXPECT_EQ(AdsManager::Instance->Consent(), false);

    ASSERT_TRUE(RunUntil([] { return Shows("新游戏"); }, kLongestLoadSeconds));
    EXPECT_FALSE(Shows("New game"));
    EXPECT_TRUE(FindByName("Music")->Get<SoundSource>()->IsPlaying());
    const Object& hero = *FindByName("Hero");
    const Vec3 facing = hero.Forward();
    hands.HoldAt({900, 300});
    hands.Slide({150, 0}, 0, 30);
    hands.Lift();
    // The dot product of two directions is the cosine of the angle between them; below 0.9 he has
    // turned by more than about 26 degrees.
    EXPECT_LT(Dot(facing, hero.Forward()), 0.9f) << "The turntable did not turn";

    const Object& play = *FindOnScreen("Play");
    const Object& streak = *play.FindDescendant("Streak");
    std::vector<float> scales;
    std::vector<float> sweep;
    // One frame could not show a movement, so 240 are sampled and the extremes judged: the scale
    // has to swing between about 1 and 1.15, and the streak has to pass both -200 and 200.
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        scales.push_back(play.LocalScale().x);
        sweep.push_back(streak.LocalPosition().x);
    }
    EXPECT_LT(std::ranges::min(scales), 1.01f) << "The first button does not breathe";
    EXPECT_THAT(std::ranges::max(scales), testing::FloatNear(1.15f, 0.01f));
    EXPECT_LT(std::ranges::min(sweep), -200) << "No light runs over it";
    EXPECT_GT(std::ranges::max(sweep), 200);

    hands.TapText("新游戏");
    ASSERT_TRUE(RunUntil([] { return Shows("加载中.."); }, 1));
    const Ref<Image> bar = FindOnScreen("Bar")->Get<Image>();
    std::vector<float> progress;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The bar can vanish with the loading screen while this is still being polled, so the
            // Ref is tested each time.
            if (bar) progress.push_back(bar->FillAmount());
            return InCity();
        },
        kLongestLoadSeconds));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Asks for at least one value from 0.25 to 0.65, so a bar that leaps from empty to full fails
    // although it never runs backwards.
    EXPECT_THAT(progress, Contains(testing::FloatNear(0.45f, 0.2f)));

    RunSeconds(4);
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty()) << "Something lies over the intro";
    ASSERT_TRUE(RunUntil([] { return Shows("Drag the left stick"); }, 5));
    RunSeconds(1);
    hands.TapText("Let's go");
    hands.TapText("Take");
    RunSeconds(2);
    EXPECT_EQ(Money(), 200);
    EXPECT_THAT(VisibleTexts(), Contains("200"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Weapons")));
    const Object& weapons = *FindByName("Weapons")->FindDescendant("Weapon panel");
    const auto alphaOf = [&](std::string_view card) {
        return weapons.FindDescendant(card)->FindChild("Picture")->Get<Image>()->GetColor().a;
    };
    EXPECT_EQ(alphaOf("Fists"), 1) << "The fists look as if he had to buy them";
    EXPECT_LT(alphaOf("Eye laser"), 1);

    // One thumb walks while the other looks.
    const Vec3 start = player.Position();
    const Vec3 view = GameManager::instance->playerCamera->Owner().Forward();
    hands.Hold(*FindOnScreen("Stick"));
    hands.Slide({0, 80});
    RunSeconds(1);
    // The first thumb is still down on the stick, so this touch gets a number of its own, 1, which
    // the slide then repeats.
    hands.HoldAt({700, 450}, 1);
    hands.Slide({-200, 0}, 1, 20);
    RunSeconds(0.3f);
    // Measured along the view he started with, since the camera has been turned meanwhile.
    EXPECT_GT(Dot(player.Position() - start, view), 3);
    // Below 0.98 the view has turned by more than about 11 degrees.
    EXPECT_LT(Dot(GameManager::instance->playerCamera->Owner().Forward(), view), 0.98f);
}

TEST_F(Playthrough, SaveAndContinue) {
    const auto reachMenu = [&](std::string_view mainButton) {
        return RunUntil([&] { return Shows(mainButton); }, kLongestLoadSeconds);
    };
    // Waits for the controls on foot as well as for the hub, because the steps that follow need a
    // hero who can be steered. The result is returned so that the test body can assert on it.
    const auto reachPlay = [&] {
        const bool arrived =
            RunUntil([] { return InCity() && FindOnScreen("On foot"); }, kLongestLoadSeconds);
        RunSeconds(1);
        return arrived;
    };

    // The first run, with Enter alone up to the city.
    StartGame();
    hands.Press(Key::Enter);
    ASSERT_TRUE(reachMenu("新游戏"));
    hands.Press(Key::Enter);
    ASSERT_TRUE(reachPlay());
    hands.Press(Key::Enter);
    hands.Press(Key::Enter);
    player.WalkTo(places::kFirstPistol);
    int rounds = 0;
    // Also fills in the number of rounds, which is compared with the number found after the
    // relaunch.
    ASSERT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kPistol, rounds));
    hands.Press(Key::Escape);
    hands.TapText("Exit");
    ASSERT_TRUE(Shows("Quit"));
    hands.Press(Key::Enter);
    EXPECT_TRUE(Application::IsQuitting());

    Relaunch();
    StartGame();
    EXPECT_FALSE(Shows("Your privacy"));
    EXPECT_EQ(AdsManager::Instance->Consent(), true);
    // The main button now says to continue where the first run offered a new game, so the save has
    // been found.
    ASSERT_TRUE(reachMenu("继续"));
    EXPECT_TRUE(Shows("200"));
    hands.Press(Key::Enter);
    ASSERT_TRUE(reachPlay());
    EXPECT_FALSE(Shows("Welcome to Corvane"));
    EXPECT_FALSE(Shows("Daily gift"));
    EXPECT_EQ(Money(), 200);
    int keptRounds = 0;
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kPistol, keptRounds));
    EXPECT_EQ(keptRounds, rounds);

    hands.Press(Key::M);
    hands.TapText("Main menu");
    hands.Press(Key::Enter);
    ASSERT_TRUE(reachMenu("继续"));
    EXPECT_EQ(Mixer::Decibels(mixer::kEffects), 0) << "The pause menu's muting has stayed";
    hands.TapText("New game");
    // Escape declines the question, and the saved money must be untouched. The same tap answered
    // with Enter then wipes the money and the pistol.
    hands.Press(Key::Escape);
    EXPECT_EQ(save::kMoney.Get(), 200);
    hands.TapText("New game");
    hands.Press(Key::Enter);
    ASSERT_TRUE(reachPlay());
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(PlayerManager::inst->HaveWeapon(weapon_id::kPistol, keptRounds));
}

TEST_F(Playthrough, DeathAndRespawn) {
    save::kMoney.Set(1000);
    // So little health that one rocket at close range is enough to kill him. Of the 1000 in money,
    // dying costs 150 and leaves the 850 checked below.
    save::Health().Set(2);
    Own(weapon_id::kRpg, 3);
    EnterCity();
    hands.Press(Key::Tab);
    EXPECT_FALSE(InputFeed::WantsMouseCaptured());
    hands.Press(Key::Digit4);
    hands.Click(*FindOnScreen("Rocket launcher"));
    RunSeconds(1);
    EXPECT_TRUE(InputFeed::WantsMouseCaptured());

    // A rocket into the wall in front of his nose.
    player.PlaceAt(places::kHotelWall);
    player.Hold({Key::MouseLeft}, 0.6f);
    ASSERT_TRUE(RunUntil([] { return Shows("Wasted"); }, 4));
    EXPECT_FALSE(FindOnScreen("On foot"));
    EXPECT_FALSE(FindOnScreen("Minimap"));
    hands.Press(Key::Escape);
    EXPECT_FALSE(Shows("Resume")) << "Pausing would save a dead man";

    const Image& black = *PlayerManager::inst->blackPanel;
    // The respawn is over only when the panel has gone black and has then been switched off; his
    // position and health are read after that.
    ASSERT_TRUE(RunUntil([&] { return black.GetColor().a > 0.9f; }, 3));
    ASSERT_TRUE(RunUntil([&] { return !black.Owner().IsActive(); }, 2));
    EXPECT_THAT(player.Position(), IsNear(places::kHome.position, 0.2f));
    EXPECT_EQ(Hero().curHealth, Hero().maxHealth);
    // A quarter is what this bar shows at his present maximum, not a sign of damage: the line
    // above has him at full health.
    EXPECT_FLOAT_EQ(FindOnScreen("Health")->Get<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(save::kMoney.Get(), 850);
    EXPECT_TRUE(Shows("850"));
    EXPECT_FALSE(Shows("Weapons"));
    EXPECT_TRUE(FindOnScreen("Crosshair"));
    EXPECT_TRUE(player.HeadFor({-174, 0, 0}, 5));
}

TEST_F(Playthrough, PauseMapAndSettings) {
    // The number 7 expected further down is the default, so no other value may be in the save.
    save::kTrafficVehicles.Reset();
    EnterCity();
    const GameManager& hub = *GameManager::instance;
    const Camera& camera = *hub.playerCamera->mainCamera;
    const auto settle = [&] { RunSeconds(1); };
    // Taken before the look speed is touched, as the measure for the comparison at the end.
    const float firstTurn = TurnOfOneSweep(hands, settle);

    hands.Press(Key::M);
    EXPECT_FALSE(InputFeed::WantsMouseCaptured());
    const Vec3 pausedAt = player.Position();
    // W is held under the pause and must not move him by even a step.
    player.Hold({Key::W}, 0.5f);
    EXPECT_EQ(player.Position(), pausedAt);
    EXPECT_EQ(Mixer::Decibels(mixer::kEffects), Mixer::kSilentDecibels);
    EXPECT_TRUE(AudioManager::inst->menuMus->IsPlaying());

    const UiRect& map = *FindByType<PinchOfZoom>()->Content();
    const Rect opened = map.ScreenRect();
    hands.Tap(*FindOnScreen("Zoom in"));
    settle();
    const Rect zoomed = map.ScreenRect();
    EXPECT_GT(zoomed.Size().x, 1.5f * opened.Size().x);
    hands.Drag(*FindOnScreen("Big map"), {-120, 0});
    EXPECT_LT(map.ScreenRect().min.x, zoomed.min.x - 100);

    // Cancelling drops what waits for the save button.
    hands.TapText("Settings");
    settle();
    TapSlider(hands, "Traffic", 1);
    hands.Press(Key::Escape);
    // The slider was at its far end, yet the old number still holds, since Escape leaves the panel
    // without saving.
    EXPECT_EQ(hub.maxVehicles, 7);
    EXPECT_TRUE(Shows("Resume")) << "One Esc closed two panels";

    hands.TapText("Settings");
    settle();
    EXPECT_EQ(FindOnScreen("Traffic")->Get<Slider>()->Value(), 7);
    hands.TapText("Low");
    hands.TapText("High");
    TapSlider(hands, "View distance", 0);
    TapSlider(hands, "Traffic", 0);
    TapSlider(hands, "Pedestrians", 1);
    TapSlider(hands, "Look speed", 0.9f);
    TapSlider(hands, "Music", 0.5f);
    TapSlider(hands, "Effects", 0.75f);
    // Volumes follow their sliders while the panel is still open: 0.5 gives -20 dB and 0.75 gives
    // -10 dB. The Effects slider is checked on the interface sounds here, because the pause keeps
    // the effects themselves silent until play goes on.
    EXPECT_NEAR(Mixer::Decibels(mixer::kMusic), -20, 0.5f);
    EXPECT_NEAR(Mixer::Decibels(mixer::kInterface), -10, 0.5f);
    // Unlike the volumes, the tapped quality waits for the save button: it is still 0 here and
    // becomes 2 after it.
    EXPECT_EQ(Environment::Current().quality, 0);
    // One Enter for the settings and one for the pause menu beneath them.
    hands.Press(Key::Enter);
    hands.Press(Key::Enter);
    settle();

    EXPECT_EQ(MessageOnScreen(), "保存进度");
    EXPECT_EQ(Environment::Current().quality, 2);
    EXPECT_FALSE(Hero().shadow->IsActiveSelf());
    // The left end of View distance stands for 150 and that of Traffic for no vehicles, while the
    // right end of Pedestrians stands for 20.
    EXPECT_EQ(camera.layerDistances[layers::kDefault], 150);
    EXPECT_EQ(hub.maxVehicles, 0);
    EXPECT_EQ(hub.maxHumans, 20);
    EXPECT_NEAR(Mixer::Decibels(mixer::kEffects), -10, 0.5f);
    // At 0.9 of the slider the same sweep has to turn the view twice as far as it did at the
    // start.
    EXPECT_NEAR(TurnOfOneSweep(hands, settle) / firstTurn, 2, 0.1f);

    // With no network the offer says so, and closing it ends its pause.
    hands.Tap(*FindOnScreen("Free money"));
    ASSERT_TRUE(RunUntil([] { return Shows("No video. Try again later."); }, 5));
    EXPECT_FALSE(Shows("Watch"));
    hands.Press(Key::Enter);
    // A scale of 1 means that time runs at its normal pace again.
    EXPECT_EQ(Clock::Scale(), 1);
}

// The rate panel covers the controls, so the city must not go on under it.
TEST_F(Playthrough, TheRatePanelHoldsTheGameUntilItIsAnswered) {
    const LoopbackServer server;
    // Set before the relaunch, so that the new run starts with a probe address that answers.
    options.probeAddress = server.Address();
    Relaunch();
    EnterCity();
    // Running the timer out by hand spares the long wait. The panel is then expected once the
    // pause menu has been opened and closed.
    RateGameTimer::inst->timer = 0;
    RunFrames(2);
    hands.Press(Key::M);
    RunSeconds(0.3f);
    hands.TapText("Resume");
    ASSERT_TRUE(RunUntil([] { return OnScreen("Enjoying Corvane?"); }, 5));
    EXPECT_EQ(Clock::Scale(), 0);

    hands.TapText("Not now");
    RunSeconds(0.3f);
    EXPECT_FALSE(OnScreen("Enjoying Corvane?"));
    EXPECT_EQ(Clock::Scale(), 1);
}

}  // namespace
