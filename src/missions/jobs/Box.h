#pragma once

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

/// On a cargo load: a vehicle that runs into it smashes it, and fails the job.
class Box : public Component {
public:
    SoundClipPtr crash;

    void OnContactEnter(const Contact& contact) override;

private:
    /// Several contacts of one blow count once.
    bool smashed = false;
};
