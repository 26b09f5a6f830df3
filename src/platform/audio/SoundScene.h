#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/SoundDevice.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

/// Keeps the sounding sources in step with the frames, and works out what reaches the listener.
class SoundScene : public System {
public:
    SoundScene();

    std::map<std::string, float, std::less<>> groupDecibels;
    std::vector<Ref<Object>> listeners;
    /// Those that have had a voice since the last frame.
    std::vector<Ref<SoundSource>> sources;
    std::uint64_t nextVoiceId = 1;
    /// Set by the device itself; null in a silent game.
    SoundDevice* device = nullptr;

private:
    void Update();
    void ListVoices(const SoundSource& source);

    std::vector<SoundDevice::HeardVoice> heard;
};

}  // namespace platform
