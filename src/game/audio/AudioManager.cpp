/*
 * Plays interface sounds, radio, siren and music, and fades the music between free play, missions
 * and the menu. Fades run as sequences over many frames, and Ramp keeps at most one of those it
 * starts going per music source. `inMis` holds OnFrame back during a mission; otherwise OnFrame
 * puts on the next track once neither music source is playing.
 */
#include "game/audio/AudioManager.h"

#include "game/profile/SaveKeys.h"
#include "platform/audio/SoundSource.h"

namespace {

// The step is per frame, so a ramp's length follows the frame rate: rising from silence takes
// about 46 frames, three quarters of a second at 60 a second.
constexpr float kRampStepPerFrame = 0.02f;
/// Past this volume a rising ramp jumps to full.
constexpr float kNearlyFull = 0.9f;

// An index below 0 or past the end gives null, which ActionSound skips.
SoundClipPtr ClipAt(const std::vector<SoundClipPtr>& clips, int index) {
    return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
}

Corvane::save::IntKey TrackKey(const std::vector<SoundClipPtr>& playlist) {
    return Corvane::save::MusicTrack(static_cast<int>(playlist.size()));
}

Sequence RampIn(Ref<SoundSource> source, SoundClipPtr clip = {}) {
    if (clip) source->SetClip(clip);
    source->volume = 0;
    // A source that RampOut left playing in silence is not restarted; it just becomes audible
    // again.
    if (!source->IsPlaying()) source->Play();
    while (source->volume <= kNearlyFull) {
        co_await NextFrame();
        source->volume += kRampStepPerFrame;
    }
    source->volume = 1;
}

/// The source plays on in silence.
Sequence RampOut(Ref<SoundSource> source) {
    while (source->volume > 0) {
        source->volume = std::max(source->volume - kRampStepPerFrame, 0.0f);
        co_await NextFrame();
    }
}

}  // namespace

void AudioManager::Click() {
    ActionSound(ClipAt(clicks, 0), 1);
}

void AudioManager::WeaponClick() {
    ActionSound(ClipAt(clicks, 1), 1);
}

void AudioManager::ActionSound(const SoundClipPtr& clip, float volume) {
    if (clip) action->PlayOnce(clip, volume);
}

void AudioManager::PoliceTalk(int num) {
    ActionSound(ClipAt(policeRadio, num), 1);
}

void AudioManager::SirenSound(bool on) {
    if (!policeSiren || on == policeSiren->IsPlaying()) return;
    if (on) {
        policeSiren->Play();
    } else {
        policeSiren->Stop();
    }
}

void AudioManager::TextAudio(bool play) {
    if (play) {
        text->Play();
    } else {
        text->Stop();
    }
}

void AudioManager::InstSource(const SoundClipPtr& clip, Vec3 position) {
    if (!clip) return;
    Object& copy = Object::Spawn(source, position);
    SoundSource& speaker = *copy.Get<SoundSource>();
    speaker.SetClip(clip);
    speaker.Play();
    copy.Destroy(clip->Seconds());
}

void AudioManager::MissionMusic(const SoundClipPtr& clip) {
    if (clip) {
        Ramp(music, RampIn(music, clip));
        music->loop = true;
    } else {
        Ramp(music, RampOut(music));
    }
    inMis = true;
}

void AudioManager::StopMisMusic() {
    Ramp(music, RampIn(music, ClipAt(musicClips, curMusic)));
    // A looping track would never end, and OnFrame could not move on.
    music->loop = false;
    inMis = false;
}

void AudioManager::PlayMenuMusic() {
    music->Pause();
    Ramp(menuMus, RampIn(menuMus));
}

void AudioManager::ExitMenu() {
    menuMus->Pause();
    if (inMis) {
        Ramp(music, RampIn(music));
    } else {
        Ramp(menuMus, RampOut(menuMus));
    }
}

void AudioManager::PlayFanfars() {
    Start(FanfareIE());
}

void AudioManager::OnCreate() {
    inst = this;
    curMusic = TrackKey(musicClips).Get();
}

void AudioManager::OnFrame() {
    if (musicClips.empty() || inMis || menuMus->IsPlaying() || music->IsPlaying()) return;
    // Steps on before playing, so a saved 2 starts with 3, and with five tracks 4 wraps to 0. The
    // test for an empty list above also prevents a division by zero here.
    curMusic = (curMusic + 1) % static_cast<int>(musicClips.size());
    music->SetClip(musicClips[curMusic]);
    music->Play();
    TrackKey(musicClips).Set(curMusic);
}

void AudioManager::Ramp(Ref<SoundSource> target, Sequence ramp) {
    SequenceHandle& running = target == music ? musicRamp : menuRamp;
    // Two ramps on one source would pull its volume both ways.
    running.Stop();
    running = Start(std::move(ramp));
}

Sequence AudioManager::FanfareIE() {
    // A ramp still under way would raise the volume again during the fanfare.
    musicRamp.Stop();
    music->volume = 0;
    ActionSound(fanfars, 1);
    const float seconds = fanfars ? fanfars->Seconds() : 0;
    co_await Seconds(seconds);
    Ramp(music, RampIn(music));
}
