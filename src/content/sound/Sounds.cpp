#include "content/sound/Sounds.h"

#include <cmath>

namespace content {

using platform::SoundClip;
using platform::SoundClipPtr;

SoundClipPtr Clip(Sound sound) {
    static const std::vector<SoundClipPtr> blips = [] {
        std::vector<SoundClipPtr> clips;
        for (int i = 0; i < kSoundCount; ++i) {
            SoundClip clip;
            clip.samples.resize(i >= static_cast<int>(Sound::CityMusic) ? 441000 : 4410);
            for (int n = 0; n < 4410; ++n)
                clip.samples[n] = std::lround(std::sin(n * (0.03 + i * 0.001)) * (4410 - n));
            clips.push_back(std::make_shared<SoundClip>(std::move(clip)));
        }
        return clips;
    }();
    return blips[static_cast<int>(sound)];
}

std::vector<SoundClipPtr> Clips(Sound sound) {
    return {Clip(sound)};
}

std::vector<std::function<void()>> SoundPreparations() {
    return MenuSoundPreparations();
}

std::vector<std::function<void()>> MenuSoundPreparations() {
    return {[] { Clip(Sound::MenuMusic); }};
}

}  // namespace content
