/*
 * Drives police lights in a small built world and reads back the brightness or colour they leave
 * on flares and a sprite. Each test wires its objects inside Build, then lets frames or seconds
 * pass before checking. For the bar, one LightOnOff call starts lights and siren together and the
 * next stops both.
 */
#include "platform/audio/SoundSource.h"
#include "platform/render/Flare.h"
#include "platform/render/SpriteRenderer.h"
#include "population/police/PoliceFlashingLight.h"
#include "population/police/PoliceLight.h"
#include "support/WorldTest.h"

namespace Corvane {
namespace {

class PoliceLights : public WorldTest {};

TEST_F(PoliceLights, TheBarPulsesWithTheSirenUntilItIsSwitchedOff) {
    Ref<PoliceLight> bar;
    Build([&](Object& root) {
        auto& siren = root.Add<SoundSource>();
        siren.loop = true;
        siren.SetClip(std::make_shared<SoundClip>(SoundClip{std::vector<std::int16_t>(100), 100}));
        bar = root.Add<PoliceLight>();
        bar->blue = root.AddChild("Blue").Add<Flare>();
        bar->red = root.AddChild("Red").Add<Flare>();
    });
    const SoundSource& siren = *bar->Owner().Get<SoundSource>();
    RunFrames();
    EXPECT_EQ(bar->blue->brightness + bar->red->brightness, 0);

    bar->LightOnOff();
    EXPECT_TRUE(siren.IsPlaying());
    // Switching on sets these values at once, before a frame runs; they add up to 1.1, not the 0.7
    // that holds afterwards.
    EXPECT_FLOAT_EQ(bar->blue->brightness, 0.9f);
    EXPECT_FLOAT_EQ(bar->red->brightness, 0.2f);
    float dimmest = 1;
    float brightest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // 0.7 is 0.1 + 0.6, the two turning points, so one light peaks as the other bottoms out.
        EXPECT_NEAR(bar->blue->brightness + bar->red->brightness, 0.7f, 1e-5f) << frame;
        // Past the fall from where it was switched on.
        if (frame < 30) continue;
        dimmest = std::min(dimmest, bar->blue->brightness);
        brightest = std::max(brightest, bar->blue->brightness);
    }
    // It swings between the two turning points, and a step beyond them.
    EXPECT_LT(dimmest, 0.1f);
    EXPECT_GT(brightest, 0.6f);
    // At 3 units per second, a turn noticed one step late overshoots by 3 * kStepSeconds; 1e-5
    // allows for float rounding.
    EXPECT_GT(dimmest, 0.1f - 3 * Clock::kStepSeconds - 1e-5f);
    EXPECT_LT(brightest, 0.6f + 3 * Clock::kStepSeconds + 1e-5f);

    bar->LightOnOff();
    EXPECT_FALSE(siren.IsPlaying());
    RunFrames();
    EXPECT_EQ(bar->blue->brightness + bar->red->brightness, 0);
}

TEST_F(PoliceLights, TheBeaconTurnsBlueAndRedEveryHalfSecond) {
    const Color blue{0, 0, 1};
    const Color red{1, 0, 0};
    Ref<SpriteRenderer> sprite;
    Build([&](Object& root) {
        sprite = root.Add<SpriteRenderer>();
        auto& flashing = root.Add<PoliceFlashingLight>();
        flashing.blue = blue;
        flashing.red = red;
    });
    std::vector<bool> blueAt;
    for (int halfSecond = 0; halfSecond < 4; ++halfSecond) {
        // Samples fall at 0.25, 0.75, 1.25 and 1.75 s, midway between changes, so a frame of drift
        // can't flip a result.
        RunSeconds(0.25f);
        blueAt.push_back(sprite->color == blue);
        RunSeconds(0.25f);
    }
    EXPECT_THAT(blueAt, testing::ElementsAre(true, false, true, false));
    // At 2 s a change is due, so either colour passes.
    EXPECT_TRUE(sprite->color == blue || sprite->color == red);
}

}  // namespace
}  // namespace Corvane
