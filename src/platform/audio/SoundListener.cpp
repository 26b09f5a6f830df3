/*
 * Enabling appends the owner to the scene's listeners and disabling erases it, which keeps the
 * latest at the back.
 */
#include "platform/audio/SoundListener.h"

#include "platform/audio/SoundScene.h"

namespace platform {

void SoundListener::OnEnable() {
    World::Use<SoundScene>().listeners.emplace_back(Owner());
}

void SoundListener::OnDisable() {
    std::erase(World::Use<SoundScene>().listeners, &Owner());
}

}  // namespace platform
