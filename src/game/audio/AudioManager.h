#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Curve.h"

/// The groups of the mixer.
namespace mixer {

inline constexpr std::string_view kEffects = "SFX";
inline constexpr std::string_view kInterface = "UI";
inline constexpr std::string_view kMusic = "Music";

}  // namespace mixer

/// The city's music, and the sounds that belong to no object. A clip that the scene leaves out
/// plays nothing.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> inst;

    /// An object with a positional SoundSource, of which `InstSource` makes copies.
    Recipe source;
    Ref<SoundSource> action;
    Ref<SoundSource> music;
    Ref<SoundSource> menuMus;
    Ref<SoundSource> text;
    Ref<SoundSource> policeSiren;
    /// The roll-off of every weapon's source.
    Curve soundWeapon;
    std::vector<SoundClipPtr> policeRadio;
    std::vector<SoundClipPtr> musicClips;
    /// The interface's click, then the weapon buttons'.
    std::vector<SoundClipPtr> clicks;
    SoundClipPtr leafs;
    SoundClipPtr bzdin;
    SoundClipPtr fanfars;

    int curMusic = 0;
    /// Mission music holds the playlist.
    bool inMis = false;

    void Click();
    void WeaponClick();
    void ActionSound(const SoundClipPtr& clip, float volume);
    void PoliceTalk(int num);
    void SirenSound(bool on);
    void TextAudio(bool play);
    void InstSource(const SoundClipPtr& clip, Vec3 position);

    /// Without a clip the mission is played in silence.
    void MissionMusic(const SoundClipPtr& clip);
    void StopMisMusic();
    void PlayMenuMusic();
    void ExitMenu();
    void PlayFanfars();

    void OnCreate() override;
    void OnFrame() override;

private:
    /// A source has one ramp at a time: two opposite ones would never end.
    void Ramp(Ref<SoundSource> target, Sequence ramp);
    Sequence FanfareIE();

    SequenceHandle musicRamp;
    SequenceHandle menuRamp;
};
