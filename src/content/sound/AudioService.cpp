/*
 * Puts an AudioManager on an object, hangs its lasting sources on named child objects and hands it
 * its clips. A placed source starts as a flat one in the effects group and is then given a
 * position and a reach. One-shot sounds get no source here, just a recipe that builds a placed
 * one.
 */
#include "content/sound/AudioService.h"

#include "content/sound/Sounds.h"
#include "platform/audio/SoundSource.h"

namespace content {
namespace {

constexpr float kOneShotReachMetres = 120;
/// The camera trails the player by a few metres, and what he does should sound close.
constexpr float kFullVolumeMetres = 6;

SoundSource& AddLoop(Object& object, std::string_view group, Sound sound) {
    SoundSource& source = AddFlatSource(object, group, Clip(sound));
    source.loop = true;
    return source;
}

// Leaves the clip at its empty default, so the recipe fixes the group and the reach but no sound.
void BuildOneShot(Object& object) {
    AddPlacedSource(object, kOneShotReachMetres);
}

}  // namespace

AudioManager& AddAudioService(Object& object) {
    constexpr float kSirenVolume = 0.4f;
    AudioManager& audio = object.Add<AudioManager>();
    audio.source = Recipe{"One-shot sound", BuildOneShot};
    // Starts without a clip, like the music source below; the loops after them get theirs at once.
    audio.action = AddFlatSource(object.AddChild("Action"), mixer::kInterface);
    audio.music = AddFlatSource(object.AddChild("Music"), mixer::kMusic);
    audio.menuMus = AddLoop(object.AddChild("Menu music"), mixer::kMusic, Sound::MenuMusic);
    audio.text = AddLoop(object.AddChild("Typing"), mixer::kInterface, Sound::TypingLoop);
    audio.policeSiren = AddLoop(object.AddChild("Siren"), mixer::kEffects, Sound::SirenLoop);
    audio.policeSiren->volume = kSirenVolume;
    audio.soundWeapon = {{0, 1}, {0.05f, 1}, {0.15f, 0.55f}, {0.4f, 0.2f}, {1, 0}};
    audio.policeRadio = Clips(Sound::PoliceRadio);
    audio.musicClips = Clips(Sound::CityMusic);
    audio.clicks = {Clip(Sound::Click), Clip(Sound::WeaponClick)};
    audio.leafs = Clip(Sound::Leaves);
    audio.bzdin = Clip(Sound::SecretDing);
    audio.fanfars = Clip(Sound::Fanfare);
    return audio;
}

SoundSource& AddFlatSource(Object& object, std::string_view group, SoundClipPtr clip) {
    SoundSource& source = object.Add<SoundSource>();
    source.group = group;
    source.SetClip(std::move(clip));
    return source;
}

SoundSource& AddPlacedSource(Object& object, float reach, SoundClipPtr clip) {
    SoundSource& source = AddFlatSource(object, mixer::kEffects, std::move(clip));
    source.spatialBlend = 1;
    // Half the reach keeps the near distance below the far one when the reach is short: 8 m gives
    // 4 and 8, while 120 m gives 6 and 120.
    source.minDistance = std::min(kFullVolumeMetres, reach / 2);
    source.maxDistance = reach;
    return source;
}

}  // namespace content
