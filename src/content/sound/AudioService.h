#pragma once

#include <string_view>

#include "game/audio/AudioManager.h"

namespace content {

/// Gives a dormant object of the city scene the AudioManager, with its sources and clips.
AudioManager& AddAudioService(Object& object);

/// A source that is heard the same everywhere, through one of the `mixer` groups.
SoundSource& AddFlatSource(Object& object, std::string_view group, SoundClipPtr clip = {});
/// A source of effects that comes from its object, and is heard for `reach` metres.
SoundSource& AddPlacedSource(Object& object, float reach, SoundClipPtr clip = {});

}  // namespace content
