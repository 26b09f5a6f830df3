#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// Variations of one sound. Without clips it is silent.
struct AudioHolder {
    std::vector<SoundClipPtr> clips;
    float minPitch = 1;
    float maxPitch = 1;

    SoundClipPtr GetClip() const { return clips.empty() ? nullptr : Random().Pick(clips); }
    float GetPitch() const { return Random().Float(minPitch, maxPitch); }
};

struct W_AudioHolder {
    AudioHolder firing;
    AudioHolder reload;
    AudioHolder empty;
};

}  // namespace Corvane
