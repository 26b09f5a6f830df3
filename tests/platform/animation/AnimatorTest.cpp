/*
 * Plays small clips that move one child along x and reads that position back, so a single number
 * tells which state runs, how far it is and how states mix. Use() builds a root with the animator,
 * the child and a listener from the layers of each test. Parameters, triggers and plays are set
 * between frames and show in the position once a frame has run. Events reach the listener on the
 * same object, in the order in which they fall.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/WorldTest.h"

using namespace platform;
using testing::ElementsAre;

namespace {

/// Slides the child "Panel" along x.
ClipPtr Slide(float from, float to, float seconds = 1, bool loops = false,
              std::vector<AnimationClip::Event> events = {}) {
    // Linear between the two keys: Slide(0, 10, 0.5f) stands at 5 after a quarter of a second.
    const Track track =
        Track::Position("Panel", {{0, {from, 0, 0}}, {seconds, {to, 0, 0}}}, Track::Motion::Linear);
    return MakeClip(
        {.seconds = seconds, .loops = loops, .tracks = {track}, .events = std::move(events)});
}

// A constant position marks a state, so a mix of two states can be read as a weighted mean.
ClipPtr Hold(float x) {
    return Slide(x, x);
}

// Notes the event first and then runs onEvent, so that a test can act from inside the callback.
struct Listener : Component {
    std::vector<std::string> heard;
    std::function<void()> onEvent = [] {};

    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        onEvent();
    }
};

class AnimatorTest : public WorldTest {
protected:
    void Use(std::vector<AnimatorLayer> layers) {
        Build([&](Object& root) {
            // The tracks look for a child of this name; under another name nothing would move.
            panel = root.AddChild("Panel");
            animator = root.Add<Animator>(MakeController({{"x", "y", "open", "go"}, layers}));
            listener = root.Add<Listener>();
        });
    }

    float PanelX() const { return panel->LocalPosition().x; }

    Ref<Object> panel;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, ProgressGrowsPastOneAndAZeroLengthFadeRestartsItAtOnce) {
    Use({{.states = {{"Rest"}}}, {.states = {{"Empty"}, {"Up", Slide(0, 10, 0.5f)}}}});
    animator->CrossFade("Up", 0);
    // One second of a half-second clip gives progress 2, while the position stays at the end,
    // since the clip does not loop.
    RunSeconds(1);
    EXPECT_TRUE(animator->IsIn("Up", 1));
    EXPECT_NEAR(animator->Progress(1), 2, 1e-3);
    EXPECT_EQ(PanelX(), 10);

    animator->CrossFade("Up", 0);
    EXPECT_EQ(animator->Progress(1), 0);
    // Half way is x = 5, and three frames add 0.05 of the 0.5 seconds, which is 1 more.
    animator->Play("Up", 1, 0.5f);
    RunFrames(3);
    EXPECT_NEAR(PanelX(), 6, 1e-3);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumps) {
    Use({{.states = {{"A", Hold(0)}, {"B", Hold(10)}, {"C", Hold(-10)}}}});
    RunFrames();
    animator->CrossFade("B", 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        // The first fade is about half done here, with x near 5. A new fade that began from pure A
        // or pure B would jump by about 5 in one frame, far above the limit.
        if (frame == 15) animator->CrossFade("C", 0.5f);
        const float before = PanelX();
        RunFrames();
        EXPECT_LT(std::abs(PanelX() - before), 1.1f) << frame;
    }
    EXPECT_EQ(PanelX(), -10);
}

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndProgressAndTriggersDoNotLinger) {
    // Shut leads to Act on the trigger, Act returns after one full play, and Open is entered from
    // any state while "open" holds.
    Use({{.states = {{"Shut", Hold(0), {{"Act", {Condition::On("go")}}}},
                     {"Act", Hold(1), {{.to = "Shut", .afterProgress = 1}}},
                     {"Open", Hold(2), {{"Shut", {Condition::Off("open")}}}}},
          .fromAnyState = {{"Open", {Condition::On("open")}}}}});
    animator->SetTrigger(Animator::Id("go"));
    RunSeconds(0.9f);
    EXPECT_TRUE(animator->IsIn("Act"));
    // No transition out of Act uses this trigger. If it were kept, the return to Shut after one
    // second would lead straight back into Act.
    animator->SetTrigger("go");
    RunSeconds(0.3f);
    EXPECT_TRUE(animator->IsIn("Shut"));

    animator->SetBool("open", true);
    RunSeconds(0.5f);
    EXPECT_TRUE(animator->IsIn("Open"));
    // The condition for Open still holds while Open plays; entering it again each frame would keep
    // the progress near 0.
    EXPECT_NEAR(animator->Progress(), 0.5f, 1e-3) << "it must not re-enter itself";
}

TEST_F(AnimatorTest, BlendsFollowTheirParameters) {
    // Between two thresholds the blend is linear: 0.1 lies midway between 0 and 0.2 and gives 5,
    // 0.6 lies midway between 0.2 and 1 and gives 20. Outside them the end clips hold.
    const Motion line = Motion::Line("x", {{Hold(0), 0}, {Hold(10), 0.2f}, {Hold(30), 1}});
    // Centre 0, then 10, 20, 30 and 40 clockwise from +y. (0.5, 0) is half centre and half 20, so
    // 10; (-1, 1) is the mean of 40 and 10, so 25. The last case lies just left of +y, where the
    // list wraps from its last direction to its first.
    const Motion compass = Motion::Compass(
        "x", "y",
        {{Hold(0)}, {Hold(10), 0, 1}, {Hold(20), 1, 0}, {Hold(30), 0, -1}, {Hold(40), -1, 0}});
    Use({{.states = {{"Line", line}, {"Compass", compass}}}});
    const struct {
        const char* state;
        float x, y, expected;
    } cases[] = {{"Line", -1, 0, 0},        {"Line", 0.1f, 0, 5},   {"Line", 0.6f, 0, 20},
                 {"Line", 2, 0, 30},        {"Compass", 0, 0, 0},   {"Compass", 0.5f, 0, 10},
                 {"Compass", 1, -1, 25},    {"Compass", -1, 1, 25}, {"Compass", 0, -3, 30},
                 {"Compass", -1e-9f, 1, 10}};
    for (const auto& [state, x, y, expected] : cases) {
        animator->Play(state);
        animator->SetFloat("x", x);
        animator->SetFloat("y", y);
        RunFrames();
        EXPECT_NEAR(PanelX(), expected, 1e-3) << state << " at " << x << ", " << y;
    }
}

TEST_F(AnimatorTest, AChoiceKeepsItsClipUntilItIsEnteredAgain) {
    Use({{.states = {{"Pick", Motion::Choice("x", {{Hold(1), 1}, {Hold(7), 7}})}}}});
    // The state was entered with x at its default, so clip 1 goes on until Play enters the state
    // again and reads 7.
    animator->SetFloat("x", 7);
    RunFrames();
    EXPECT_EQ(PanelX(), 1);
    animator->Play("Pick");
    RunFrames();
    EXPECT_EQ(PanelX(), 7);
}

TEST_F(AnimatorTest, EventsComeOncePerPlayEvenWhenAFrameSpansLaps) {
    // Event times are shares of the clip, not seconds: the "last" at 1 comes even in a clip of
    // 0.04 seconds.
    const std::vector<AnimationClip::Event> events{{0, "first"}, {1, "last"}};
    Use({{.states = {{"Once", Slide(0, 1, 0.1f, false, events)},
                     {"Loop", Slide(0, 1, 0.04f, true, events)}}}});
    RunSeconds(1);
    EXPECT_THAT(listener->heard, ElementsAre("first", "last"));

    listener->heard.clear();
    animator->Play("Loop");
    // One frame covers two full laps and the start of a third, and each lap has to deliver its
    // events in order.
    world.RunFrame(Clock::kLongestFrame);
    EXPECT_THAT(listener->heard, ElementsAre("first", "last", "first", "last", "first"));
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnAnimator) {
    Use({{.states = {{"Once", Slide(0, 1, 1, false, {{0, "a"}, {0, "b"}})}}}});
    // Both events are due in the same frame, so the animator must notice its own end after the
    // first and not send the second.
    listener->onEvent = [&] { animator->DestroyNow(); };
    RunFrames(2);
    EXPECT_THAT(listener->heard, ElementsAre("a"));
}

TEST_F(AnimatorTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
    Use({{.states = {{"Up", Slide(0, 10)}}}});
    Clock::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(PanelX(), 0);
    animator->realTime = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(PanelX(), 5, 1e-3);
}

TEST_F(AnimatorTest, SwitchedOffItTouchesNothingAndAPooledObjectComesBackClean) {
    Use({{.states = {{"Rest", Hold(0)}, {"Up", Hold(5)}}}});
    animator->Play("Up");
    animator->SetBool("open", true);
    animator->SetEnabled(false);
    panel->SetLocalPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(PanelX(), 3);
    EXPECT_TRUE(animator->GetBool("open"));

    // Switching the component off keeps its parameters, but deactivating the object returns it to
    // its first state and clears them.
    animator->SetEnabled(true);
    animator->Owner().SetActive(false);
    EXPECT_TRUE(animator->IsIn("Rest"));
    EXPECT_FALSE(animator->GetBool("open"));
    // A play asked for while the object is inactive still holds when it wakes.
    animator->Play("Up");
    animator->Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(PanelX(), 5);
}

TEST_F(AnimatorTest, ADampedFloatArrivesWithoutOvershooting) {
    Use({{.states = {{"Rest"}}}});
    animator->SetFloat("x", 1, 0.15f, Clock::kStepSeconds);
    EXPECT_LT(animator->GetFloat("x"), 0.2f);
    for (int i = 0; i < 60; ++i) {
        animator->SetFloat("x", 1, 0.15f, Clock::kStepSeconds);
        EXPECT_LE(animator->GetFloat("x"), 1);
    }
    // The match is exact, so the damping has to end on the target and not merely creep closer.
    EXPECT_EQ(animator->GetFloat("x"), 1);
}

}  // namespace
