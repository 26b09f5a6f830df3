/*
 * Checks when sequences, which are coroutines run by a component, resume and when they stop.
 * Start() runs a sequence at once up to its first wait, and frames then carry it on. The actor's
 * sequences append marks to a string as they pass each point, so the string shows both the order
 * and the number of resumptions.
 */
#include "platform/scene/Witness.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

struct Actor : Component {
    std::string done;
    SequenceHandle handle;

    Sequence WaitFor(Wait wait, char mark) {
        co_await wait;
        done += mark;
    }

    Sequence Count() {
        while (true) {
            done += '.';
            co_await RealSeconds(Clock::RealDelta());
        }
    }

    Sequence Outer() {
        done += '(';
        co_await WaitFor(NextFrame(), 'x');
        co_await WaitFor(NextFrame(), 'y');
        done += ')';
    }

    // act is taken by value because a coroutine keeps its parameters in its frame, while a
    // reference to the caller's temporary would dangle after the first wait. That wait also lets
    // the caller store the handle before act uses it.
    Sequence Act(std::function<void()> act, std::string* trace) {
        co_await NextFrame();
        act();
        *trace += "acted";
        co_await NextFrame();
        *trace += " and went on";
    }
};

class SequenceTest : public WorldTest {
protected:
    Actor& actor = Object::Create("actor").Add<Actor>();
};

TEST_F(SequenceTest, WaitsEndAtTheirOwnMomentsOfTheFrame) {
    auto& witness = Object::Create("witness").Add<Witness>(actor.done, "w");
    RunFrames();
    actor.done.clear();
    actor.Start(actor.WaitFor(EndOfFrame(), 'E'));
    actor.Start(actor.WaitFor(NextFrame(), 'N'));
    actor.Start(actor.WaitFor(NextPhysicsStep(), 'P'));
    witness.actions["frame"] = [&] { actor.Start(actor.WaitFor(Seconds(0), '!')); };
    witness.Owner().Destroy();
    RunFrames();
    // The marks follow the phases of the frame, not the order of the Start() calls. '!' is absent
    // because even Seconds(0), begun in the frame hook, does not end within that frame.
    EXPECT_EQ(actor.done, "w.step Pw.frame Nw.late w.disable w.destroy E");
}

TEST_F(SequenceTest, AWaitOfOneFrameTimeTakesOneFrame) {
    RunFrames();
    actor.Start(actor.Count());
    RunFrames(9);
    // One dot is written inside Start() and one in each of the 9 frames.
    EXPECT_EQ(actor.done.size(), 10u);
}

TEST_F(SequenceTest, GameTimeWaitsHoldWhileTimeIsStopped) {
    Clock::SetScale(0);
    actor.Start(actor.WaitFor(Seconds(0.01f), 'g'));
    actor.Start(actor.WaitFor(RealSeconds(0.5f), 'r'));
    // The wait of 0.5 real seconds ends in frame 30, so 29 are one short. The game wait of 0.01
    // seconds is shorter than a frame and ends in the first one after time resumes.
    RunFrames(29);
    EXPECT_EQ(actor.done, "");
    RunFrames();
    EXPECT_EQ(actor.done, "r");
    Clock::SetScale(1);
    RunFrames();
    EXPECT_EQ(actor.done, "rg");
}

TEST_F(SequenceTest, AwaitedSequencesRunInlineAndStopWithTheOuterOne) {
    actor.Start(actor.Outer());
    RunFrames(2);
    SequenceHandle second = actor.Start(actor.Outer());
    RunFrames();
    EXPECT_TRUE(second.IsRunning());
    second.Stop();
    RunFrames(2);
    EXPECT_EQ(actor.done, "(xy)(x");
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(SequenceTest, WhatASequenceDoesToItselfTakesEffectAtItsNextWait) {
    const std::vector<std::pair<std::function<void(Actor&)>, std::string>> cases{
        {[](Actor& self) { self.handle.Stop(); }, "acted"},
        {[](Actor& self) {
             self.Owner().SetActive(false);
             self.Owner().SetActive(true);
         },
         "acted"},
        {[](Actor& self) { self.Owner().DestroyNow(); }, "acted"},
        {[](Actor& self) { self.SetEnabled(false); }, "acted and went on"},
        {[](Actor&) {
             Ref<Object> {
                 } -> Destroy();
         },
         ""}};
    for (const auto& [act, expected] : cases) {
        auto& self = Object::Create("self").Add<Actor>();
        std::string trace;
        self.handle = self.Start(self.Act(std::bind(act, std::ref(self)), &trace));
        // Three frames outlast both waits of Act(), so no sequence still writes through the
        // pointer when trace goes out of scope.
        RunFrames(3);
        EXPECT_EQ(trace, expected);
    }
    EXPECT_EQ(log.Take("Actor on \"self\""), 1);
}

}  // namespace
}  // namespace platform
