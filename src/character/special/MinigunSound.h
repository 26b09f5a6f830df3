#pragma once

#include <array>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

class StatesManager;

/// The minigun's motor, through the sound source beside it.
class MinigunSound : public Component {
public:
    enum Clip { kSpinUp, kLoop, kSpinDown };

    std::array<SoundClipPtr, 3> gunClips;
    /// Reads the mouse itself in place of the fire control.
    bool mouse = false;

    bool IsRunning() const { return s > 0; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// Put away, it stops at once, and the next press spins it up from rest.
    void OnDisable() override { s = 0; }

private:
    bool IsFiring() const;
    bool HasStopped() const;
    void Play(Clip clip);

    Ref<StatesManager> sm;
    Ref<SoundSource> source;
    float s = 0;     ///< Seconds that the trigger has been held.
    bool r = false;  ///< Still spinning up.
};

}  // namespace Corvane
