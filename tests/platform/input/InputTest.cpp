/*
 * Feeds raw key, mouse and wheel events and checks what the game reads after the next frame.
 * InputFeed gathers events between frames, and RunFrames turns them into the state that Input
 * shows, which then holds for that frame.
 */
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, PressBetweenTwoFramesIsHeldForOne) {
    InputFeed::KeyDown(Key::D);
    InputFeed::KeyUp(Key::D);
    // Nothing fed is visible until a frame has run.
    EXPECT_FALSE(Input::Held(Key::D));
    RunFrames();
    // Both events fell between two frames, so press, hold and release show together and a quick
    // tap is not lost.
    EXPECT_TRUE(Input::Pressed(Key::D) && Input::Held(Key::D) && Input::Released(Key::D));
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    RunFrames();
    EXPECT_FALSE(Input::Pressed(Key::D) || Input::Held(Key::D) || Input::Released(Key::D));
}

TEST_F(InputTest, RepeatedKeyIsNoNewPress) {
    InputFeed::KeyDown(Key::Enter);
    RunFrames();
    InputFeed::KeyDown(Key::Enter);
    RunFrames();
    EXPECT_TRUE(Input::Held(Key::Enter));
    EXPECT_FALSE(Input::Pressed(Key::Enter));
}

TEST_F(InputTest, MouseAndWheelAddUpWithinAFrame) {
    InputFeed::MouseMove({110, 50}, {10, 0});
    InputFeed::MouseMove({130, 45}, {20, -5});
    InputFeed::Wheel(2);
    RunFrames();
    // Movements add up and are scaled by 0.1: 10 + 20 gives 3, and two wheel notches give 0.2.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::Axis("Camera Y"), -0.5f);
    EXPECT_FLOAT_EQ(Input::Wheel(), 0.2f);
    EXPECT_EQ(Input::Axis("No such axis"), 0);
    RunFrames();
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST_F(InputTest, MouseAsAFingerIsNothingElse) {
    InputFeed::SetMouseIsFinger(true);
    InputFeed::MouseMove({40, 30}, {40, 30});
    // The button now stands for the finger touching, so it makes a touch and no key press.
    InputFeed::KeyDown(Key::MouseLeft);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(40, 30));
    EXPECT_FALSE(Input::Held(Key::MouseLeft));
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_EQ(Input::Mode(), InputMode::Touch);

    InputFeed::KeyUp(Key::MouseLeft);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace platform
