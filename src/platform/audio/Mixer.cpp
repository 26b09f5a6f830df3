/*
 * Reads and writes group volumes in the map that the world's SoundScene holds.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundScene.h"

namespace platform {

float Mixer::Decibels(std::string_view group) {
    const auto& volumes = World::Use<SoundScene>().groupDecibels;
    const auto found = volumes.find(group);
    // Looking up with find keeps a mere query from adding the group.
    return found == volumes.end() ? 0 : found->second;
}

void Mixer::SetDecibels(std::string_view group, float decibels) {
    World::Use<SoundScene>().groupDecibels[std::string{group}] = decibels;
}

}  // namespace platform
