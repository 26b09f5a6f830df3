/*
 * Holds the animation until the first frame has ended, then steps the button's pulse each frame
 * and runs the spark diagonally.
 */
#include "game/effects/ButtonScale.h"

#include "platform/ui/UiRect.h"

namespace {

constexpr float kSparkRestSeconds = 2;

}  // namespace

void ButtonScale::OnStart() {
    if (spark) ResetSpark();
    Start(BeginLate());
}

void ButtonScale::OnFrame() {
    if (!init) return;
    pulse.Step(rt ? rt->Owner() : Owner(), speedScale);
    if (spark) MoveSpark();
}

Sequence ButtonScale::BeginLate() {
    co_await EndOfFrame();
    init = true;
}

void ButtonScale::MoveSpark() {
    const Vec3 position = spark->Owner().LocalPosition();
    // With a point of 50 the spark runs until x reaches 50, and waits there for the rest time
    // before ResetSpark.
    if (position.x < point) {
        spark->Owner().SetLocalPosition(position + loc * Pulse::StepSeconds() * speedSpark);
    } else if (t < kSparkRestSeconds) {
        t += Clock::RealDelta();
    } else {
        ResetSpark();
    }
}

void ButtonScale::ResetSpark() {
    t = 0;
    spark->Owner().SetLocalPosition({-point, -point, 0});
}
