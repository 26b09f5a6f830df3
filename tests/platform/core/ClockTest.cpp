/*
 * Drives the clock with frames of chosen length and counts physics steps, then checks the calendar
 * against a fixed date. StepCounter is the probe for steps, while the calendar is tested through a
 * replaceable time source.
 */
#include "platform/core/Calendar.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

struct StepCounter : Component {
    int steps = 0;

    void OnPhysicsStep() override { ++steps; }
};

using ClockTest = WorldTest;

TEST_F(ClockTest, JitteryFramesGetOneStepEachAndLongOnesAreCut) {
    const auto& counter = Object::Create("counter").Add<StepCounter>();
    for (int frame = 1; frame <= 100; ++frame) {
        // The frames lie on both sides of a sixtieth of a second, 16.7 ms, yet each must bring one
        // step.
        world.RunFrame(frame % 2 ? 15'900us : 17'300us);
        ASSERT_EQ(counter.steps, frame);
    }
    // Five seconds are cut to 0.1, which is six steps: 100 + 6 = 106.
    world.RunFrame(5s);
    EXPECT_EQ(counter.steps, 106);
    EXPECT_NEAR(Clock::Delta(), 0.1f, 1e-6);
}

TEST_F(ClockTest, TheTimeScaleStopsGameTimeButNotRealTime) {
    const auto& counter = Object::Create("counter").Add<StepCounter>();
    Clock::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(Clock::Now(), 0);
    EXPECT_NEAR(Clock::RealNow(), 1, 1e-5);
}

TEST(Calendar, CountsTicksFromYearOneAndReadsOnlyItsOwnDates) {
    using namespace std::chrono;
    Calendar::SetSource([] { return Calendar::Time{local_days{2024y / 12 / 31}} + 1s; });
    // The one second after midnight is the 10'000'000 at the end, at 100 ns a tick.
    EXPECT_EQ(Calendar::Ticks(), 638'712'000'010'000'000);
    EXPECT_EQ(Calendar::DayOfYear(), 366);
    EXPECT_EQ(Calendar::LongText(Calendar::Today()), "Tuesday, 31 December 2024");
    EXPECT_TRUE(Calendar::ParseLongText("Tuesday, 31 December 2024") == Calendar::Today());
    // 257 would become 1 in eight bits, and 1 January 2024 was a Monday.
    for (const char* junk : {"", "yesterday", "Friday, 30 February 2024", "Monday, 1 Smarch 2024",
                             "Monday, 257 January 2024", "Monday, 1 January 99999999999"}) {
        EXPECT_FALSE(Calendar::ParseLongText(junk)) << junk;
    }
    // The source is shared state, so the fixed date must not outlast this test.
    Calendar::SetSource({});
}

}  // namespace
}  // namespace platform
