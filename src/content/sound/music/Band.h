#pragma once

#include "content/sound/music/Song.h"

namespace content::synth {

struct Stereo {
    Signal left, right;
};

/// Plays and mixes a song. Both channels are of one length, and peak at no more than 1.
Stereo Perform(const Song& song);

}  // namespace content::synth
