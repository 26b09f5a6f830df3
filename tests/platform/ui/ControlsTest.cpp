/*
 * Checks how on-screen controls turn touches, mouse and keys into named axes, named buttons and
 * clicks. Hands plays the user, frames let the input take effect, and the tests then read
 * Controls, the clicks list or the visible texts. Many cases concern input that is still down when
 * something else changes: a control is hidden, covered, released from code or created, or the
 * focus is lost. What matters there is whether the old press counts again.
 */
#include "platform/input/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScreenButton.h"
#include "platform/ui/ScreenPad.h"
#include "platform/ui/ScreenStick.h"
#include "platform/ui/ShownFor.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A look pad under a stick and a fire button, and a closed panel over them.
class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        pad.followsMouse = true;
        stick.keys = ScreenStick::Keys{};
        panel.Add<Panel>();
        panel.SetActive(false);
        RunFrames();
    }

    static Vec2 Tilt() { return {Controls::Axis("Horizontal"), Controls::Axis("Vertical")}; }

    // The members are initialised in this order, which is also the order of the children: the pad
    // comes before the controls that lie over it, and the panel after the whole hud.
    Object& hud = canvas.AddChild("Hud");
    ScreenPad& pad = UiRect::AddTo(hud, "Pad").Add<ScreenPad>("LookX", "LookY");
    ScreenStick& stick = Box(hud, {0, 0}, {300, 300}).Add<ScreenStick>();
    ScreenButton& fire = Box(hud, {1000, 100}).Add<ScreenButton>("Fire", Key::MouseLeft);
    Object& panel = canvas.AddChild("Panel");
};

TEST_F(ControlsTest, OneThumbSteersWhileTheOtherFiresAndLooks) {
    Screen::SetSize({2560, 1440});
    fire.dragPad = pad;
    hands.HoldAt({100, 100}, 0);
    hands.Hold(fire.Owner(), 1);
    EXPECT_TRUE(Controls::Pressed("Fire"));
    hands.Slide({stick.range / 2, 0}, 0);
    // Finger 1 is on the button, yet its drag reaches LookX, because dragPad hands it to the pad.
    hands.Slide({-300, 0}, 1);
    EXPECT_THAT(Tilt(), IsAt(0.5f, 0));
    EXPECT_FLOAT_EQ(Controls::Axis("LookX"), -300);
    EXPECT_TRUE(Controls::Held("Fire") && !Controls::Pressed("Fire"));

    hands.Lift(1);
    EXPECT_TRUE(Controls::Released("Fire") && !Controls::Held("Fire"));
    // This goes far past the stick's range, and the tilt stops at 1.
    hands.Slide({900, 0}, 0);
    EXPECT_THAT(Tilt(), IsAt(1, 0));
}

TEST_F(ControlsTest, TapWithinAFrameIsHeldForOneAndAToggleLatches) {
    // The touch is fed directly, with no frame run before the lift, so that down and up arrive
    // together.
    InputFeed::TouchDown(0, Hands::CentreOf(fire.Owner()));
    hands.Lift(0);
    EXPECT_TRUE(Controls::Held("Fire") && Controls::Pressed("Fire"));
    RunFrames();
    EXPECT_FALSE(Controls::Held("Fire"));

    fire.toggles = true;
    hands.Tap(fire.Owner());
    EXPECT_TRUE(Controls::Held("Fire"));
    hands.Tap(fire.Owner());
    EXPECT_FALSE(Controls::Held("Fire"));
}

TEST_F(ControlsTest, ButtonsThatShareANameHoldUntilTheLastLetsGo) {
    UiRect& twin = Box(hud, {500, 500});
    twin.Add<ScreenButton>("Fire");
    hands.Hold(fire.Owner(), 0);
    hands.Hold(twin.Owner(), 1);
    // One of the two holders is gone, which must neither end the hold nor raise Released.
    hands.Lift(0);
    EXPECT_TRUE(Controls::Held("Fire") && !Controls::Released("Fire"));
}

TEST_F(ControlsTest, PhysicsStepsSeeEachDragOnceAtAnyFrameRate) {
    struct Turner : Component {
        float turned = 0;
        void OnPhysicsStep() override { turned += Controls::Axis("LookX"); }
    };
    const Turner& turner = Object::Create("Turner").Add<Turner>();
    // Short frames may hold no physics step and long ones several, yet the six drags of 10 add up
    // to 60: none is lost or counted twice.
    for (const int milliseconds : {4, 4, 4, 50, 7, 34}) {
        InputFeed::MouseMove({}, {10, 0});
        world.RunFrame(std::chrono::milliseconds{milliseconds});
    }
    EXPECT_FLOAT_EQ(turner.turned, 60);

    Clock::SetScale(0);
    // A drag made while time is stopped is dropped, not saved up for the next step.
    hands.MoveMouse({500, 0});
    Clock::SetScale(1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(turner.turned, 60);
}

TEST_F(ControlsTest, HeldControlsLetGoWhenHiddenDisabledOrCovered) {
    UiGroup& group = hud.Add<UiGroup>();
    const std::function<void(bool)> ways[] = {
        [&](bool on) { hud.SetActive(on); },
        [&](bool on) { group.SetInteractable(on); },
        [&](bool on) { group.SetAlpha(on ? 1 : 0); },
        [&](bool on) { panel.SetActive(!on); },
        [&](bool on) { canvas.Get<Canvas>()->SetEnabled(on); },
    };
    hands.Hold(Key::W);
    for (const auto& setWorking : ways) {
        hands.Hold(fire.Owner());
        ASSERT_TRUE(Controls::Held("Fire"));
        setWorking(false);
        RunFrames();
        EXPECT_FALSE(Controls::Held("Fire"));
        EXPECT_THAT(Tilt(), IsAt(0, 0));

        setWorking(true);
        // W is still down and steers again at once, but the finger does not fire again until it is
        // lifted and put down anew.
        RunFrames();
        EXPECT_FALSE(Controls::Held("Fire"));
        EXPECT_THAT(Tilt(), IsAt(0, 1));
        hands.Lift();
    }
}

TEST_F(ControlsTest, LosingTheFocusLetsGoOfEverythingAndClicksNothing) {
    fire.toggles = true;
    hands.Tap(fire.Owner());
    hands.Hold(Key::A);
    hands.Hold(Clickable(Box(hud, {500, 500}), "pause").Owner());
    InputFeed::ReleaseAll();
    RunFrames();
    // The finger goes up over the pause button, but its press was cancelled, so no click follows.
    hands.Lift();
    EXPECT_FALSE(Controls::Held("Fire"));
    EXPECT_THAT(Tilt(), IsAt(0, 0));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, ReleaseFromCodeIgnoresTheFingerAndKeyThatAreStillDown) {
    stick.onRelease.Add(canvas, [] { ADD_FAILURE() << "the stick raised its release"; });
    hands.Hold(stick.Owner());
    hands.Slide({50, 0});
    hands.Hold(Key::MouseLeft);
    stick.Release();
    fire.Release();
    // The finger still moves and the mouse button is still down, but both were cut off by
    // Release(); a fresh press is needed, as the end of the test shows.
    hands.Slide({10, 0});
    EXPECT_THAT(Tilt(), IsAt(0, 0));
    EXPECT_FALSE(Controls::Held("Fire"));

    hands.Lift();
    hands.Lift(Key::MouseLeft);
    hands.Hold(Key::MouseLeft);
    EXPECT_TRUE(Controls::Pressed("Fire"));
}

TEST_F(ControlsTest, EachPressOfAKeyReachesOneButton) {
    Clickable(Box(hud, {500, 500}), "open", {Key::Escape}).onClick.Add(canvas, [&] {
        panel.SetActive(true);
    });
    Clickable(Box(panel, {0, 0}), "lower", {Key::Escape});
    Clickable(Box(panel, {0, 0}), "close", {Key::Escape}).onClick.Add(canvas, [&] {
        panel.SetActive(false);
    });
    // The first press opens the panel, which then covers "open". The second goes to "close", the
    // later of the two buttons in the panel, and "lower" gets nothing. The third opens it again.
    // Holding for three frames shows that a press does not pass on to the buttons it has just
    // uncovered.
    for (int i = 0; i < 3; ++i) {
        hands.Hold(Key::Escape);
        RunFrames(3);
        hands.Lift(Key::Escape);
    }
    EXPECT_THAT(clicks, ElementsAre("open", "close", "open"));
}

TEST_F(ControlsTest, PedalTakesUpAKeyThatIsAlreadyDownWithoutClicking) {
    hands.Hold(Key::W);
    const Button& pedal = Clickable(Box(hud, {500, 500}), "pedal", {Key::W});
    RunFrames();
    // The pedal counts as down without having seen the press, but a click needs a press of its
    // own.
    EXPECT_TRUE(pedal.IsDown());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, SteeringReturnsToTheButtonThatIsStillHeld) {
    float steering = 0;
    for (const Key key : {Key::Left, Key::Right}) {
        Button& button = Box(hud, {500, 500}).Add<Button>(key);
        button.onHold.Add(canvas, [&steering, key] { steering = key == Key::Left ? -1 : 1; });
        button.onRelease.Add(canvas, [&steering] { steering = 0; });
    }
    hands.Hold(Key::Left);
    // Right's release writes 0, but onHold is raised again and again while Left is down and so
    // restores -1.
    hands.Press(Key::Right);
    EXPECT_EQ(steering, -1);
    hands.Lift(Key::Left);
    EXPECT_EQ(steering, 0);
}

TEST_F(ControlsTest, MouseFiresWhileCapturedAndPointsWhileFree) {
    Object& map = Clickable(Box(hud, {500, 500}), "map").Owner();
    EXPECT_TRUE(InputFeed::WantsMouseCaptured());
    // While the mouse is captured its left button is just a key, so it fires and does not reach
    // the map.
    hands.Click(map);
    EXPECT_TRUE(Controls::Released("Fire"));
    EXPECT_THAT(clicks, IsEmpty());

    hands.Hold(Key::LeftAlt);
    EXPECT_FALSE(InputFeed::WantsMouseCaptured());
    hands.Click(map);
    EXPECT_FALSE(Controls::Released("Fire"));
    EXPECT_THAT(clicks, ElementsAre("map"));
    hands.Lift(Key::LeftAlt);

    panel.SetActive(true);
    RunFrames();
    EXPECT_FALSE(InputFeed::WantsMouseCaptured());
    hands.Hold(Key::MouseLeft);
    // The press began while the mouse was free, so capturing it again does not turn the held
    // button into a shot.
    panel.SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(InputFeed::WantsMouseCaptured());
    EXPECT_FALSE(Controls::Held("Fire"));
}

TEST_F(ControlsTest, StickShowsForTouchOnlyButAlwaysObeysItsKeys) {
    stick.Owner().Add<ShownFor>(InputMode::Touch);
    stick.Owner().Add<Text>("stick");
    fire.Owner()
        .AddChild("Key")
        .Add<Text>(KeyName(Key::F))
        .Owner()
        .Add<ShownFor>(InputMode::Keyboard);

    hands.Hold(Key::D);
    EXPECT_THAT(VisibleTexts(), ElementsAre("F"));
    EXPECT_THAT(Tilt(), IsAt(1, 0));

    // D stays down, yet the tilt becomes (0, -1) and not a mixture: the finger on the stick takes
    // precedence over the keys.
    hands.Hold(stick.Owner());
    hands.Slide({0, -200});
    EXPECT_THAT(VisibleTexts(), ElementsAre("stick"));
    EXPECT_THAT(Tilt(), IsAt(0, -1));
}

}  // namespace
}  // namespace platform
