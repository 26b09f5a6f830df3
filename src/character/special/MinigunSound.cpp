/*
 * Plays the motor's spin-up, loop and spin-down from one source, led by the time `s` that the
 * trigger has been held. OnFrame asks IsFiring first and HasStopped second, and a stop sets `s`
 * back to 0 for the next spin-up.
 */
#include "character/special/MinigunSound.h"

#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"

namespace Corvane {

void MinigunSound::OnCreate() {
    source = Owner().Get<SoundSource>();
}

void MinigunSound::OnStart() {
    sm = Owner().GetInParents<StatesManager>();
}

void MinigunSound::OnFrame() {
    constexpr float kSpinUpSeconds = 0.6f;
    if (IsFiring()) {
        if (s == 0) {
            Play(kSpinUp);
            r = true;
        }
        // The exchange clears `r`, so the loop starts once and is not restarted in later frames.
        if (s >= kSpinUpSeconds && std::exchange(r, false)) Play(kLoop);
        s += Clock::Delta();
    }
    if (HasStopped()) {
        Play(kSpinDown);
        s = 0;
    }
}

bool MinigunSound::IsFiring() const {
    // With `mouse` set, neither this nor HasStopped reads `sm`.
    if (mouse) return Input::Held(Key::MouseLeft);
    return Controls::Held(control::kFire) && !sm->states.isDead && sm->curWeapon->curAmmo > 0 &&
           !sm->states.isInteracting;
}

bool MinigunSound::HasStopped() const {
    if (mouse) return Input::Released(Key::MouseLeft);
    const bool ranDry = sm->curWeapon->curAmmo <= 0 && !sm->states.isInteracting;
    // Death and an empty magazine last for many frames. The test of `s` lets them play the
    // spin-down once, since OnFrame then zeroes it.
    return Controls::Released(control::kFire) || (s != 0 && (sm->states.isDead || ranDry));
}

void MinigunSound::Play(Clip clip) {
    source->SetClip(gunClips[clip]);
    source->loop = clip == kLoop;
    source->Play();
}

}  // namespace Corvane
