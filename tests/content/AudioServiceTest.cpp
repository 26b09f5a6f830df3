/*
 * Builds the audio service in a bare world and checks that its sources play the right clips, down
 * to the samples mixed for a device that writes to memory.
 */
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "platform/audio/SoundDevice.h"
#include "platform/audio/SoundListener.h"
#include "platform/audio/SoundSource.h"
#include "support/WorldTest.h"

namespace content {
namespace {

using AudioServiceTest = WorldTest;

TEST_F(AudioServiceTest, EverySourceIsWiredAndTheMusicReachesTheDevice) {
    const auto device = SoundDevice::Open(SoundDevice::Output::Memory);
    ASSERT_TRUE(device);
    Build([](Object& object) {
        object.Add<SoundListener>();
        AddAudioService(object);
    });
    AudioManager& audio = *AudioManager::inst;
    RunFrames(2);
    EXPECT_THAT(Clips(Sound::CityMusic), testing::Contains(audio.music->Clip()));
    EXPECT_GT(std::ranges::max(device->Mix(0.5f).samples), 1000);

    constexpr int kAllClear = 4;
    // The number is also the index of the clip in the police radio list.
    audio.PoliceTalk(kAllClear);
    EXPECT_TRUE(audio.action->IsPlaying(Clips(Sound::PoliceRadio).at(kAllClear)));

    audio.InstSource(Clip(Sound::Leaves), {0, 0, 5});
    audio.SirenSound(true);
    audio.TextAudio(true);
    audio.PlayMenuMusic();
    // Runs one second past the end of the menu music, so its source can still be playing only if
    // it loops.
    RunSeconds(Clip(Sound::MenuMusic)->Seconds() + 1);
    for (const auto& loop : {audio.policeSiren, audio.text, audio.menuMus})
        EXPECT_TRUE(loop->IsPlaying());
}

}  // namespace
}  // namespace content
