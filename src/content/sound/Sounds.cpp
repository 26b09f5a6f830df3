/*
 * Turns the tables of effects and songs into clips that are recorded once and then shared. The
 * first request builds an archive that lists a take for each variation without recording it; a
 * take is rendered when somebody asks for it, on the asking thread. Rendering goes from float
 * signals through 16-bit samples to a packed clip. The preparation jobs merely ask early, so a job
 * and a direct request can meet on one take without doing the work twice.
 */
#include "content/sound/Sounds.h"

#include <array>
#include <cmath>
#include <deque>
#include <mutex>
#include <numeric>
#include <semaphore>

#include "content/sound/effects/Effect.h"
#include "content/sound/music/Band.h"
#include "content/sound/music/Songs.h"

namespace content {
namespace {

using namespace synth;
using platform::SoundClip;
using platform::SoundClipPtr;

/// Under play, music sits about 3 dB below the engines and steps, which it would cover otherwise.
constexpr float kPlayMusicPeak = 0.21f;
/// The menus' music has only the clicks to leave room for.
constexpr float kMenuMusicPeak = 0.3f;
constexpr int kSongsMixedAtOnce = 2;

struct Track {
    Sound sound;
    Song (*song)();
    float peak = kPlayMusicPeak;
};

// Rows that share a sound become its takes in this order, so Clip(Sound::CityMusic) gives the
// first row and Clips gives three songs.
constexpr Track kTracks[] = {
    {Sound::CityMusic, HarbourStrut},
    {Sound::CityMusic, SaltAndChrome},
    {Sound::CityMusic, CausewayLights},
    {Sound::MissionMusic, NoQuestionsAsked},
    {Sound::MenuMusic, PostcardFromCorvane, kMenuMusicPeak},
};

constexpr std::array kEffectTables{InterfaceEffects, PeopleEffects, WeaponEffects, VehicleEffects};

// Interleaves the channels frame by frame: left 0, right 0, left 1, right 1. Samples must lie
// within -1 and 1, and the first channel sets the length, so the others must be no shorter. At a
// peak of 0.21 a sample of 1 becomes 6881.
SoundClip Encode(std::initializer_list<const Signal*> channels, float peak) {
    const float scale = peak * std::numeric_limits<std::int16_t>::max();
    SoundClip clip{.sampleRate = kSampleRate, .channels = static_cast<int>(channels.size())};
    const int frames = (*channels.begin())->Size();
    clip.samples.reserve(frames * channels.size());
    for (int i = 0; i < frames; ++i) {
        for (const Signal* channel : channels)
            clip.samples.push_back(static_cast<std::int16_t>(channel->samples[i] * scale));
    }
    return clip;
}

void RemoveOffset(Signal& signal) {
    const float mean =
        std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0f) / signal.Size();
    for (float& sample : signal.samples) sample -= mean;
}

/// Every clip is kept packed: the sound device is given it in pieces as it plays, and unpacking a
/// piece costs far less than mixing it.
SoundClipPtr Packed(const SoundClip& plain) {
    return std::make_shared<const SoundClip>(
        SoundClip{.sampleRate = plain.sampleRate,
                  .channels = plain.channels,
                  .packed = platform::PackedSamples{plain.samples, plain.channels}});
}

SoundClipPtr Record(const Effect& effect, int variation) {
    constexpr float kLowestHeardHz = 22;
    Signal signal = effect.make(variation);
    if (effect.playing == Playing::Looped) {
        // Taking one constant from the whole loop leaves the join of end and start as it was; a
        // fade would be heard as a dip at each turn.
        RemoveOffset(signal);
    } else {
        signal.HighPass(kLowestHeardHz).Fade(0.0005f, 0.008f);
    }
    // Normalising comes last, since the steps above change the level; the table's peak then
    // decides the loudness.
    return Packed(Encode({&signal.Normalise()}, effect.peak));
}

/// A song is mixed in three tracks of floats, each tens of megabytes long. Mixed side by side on
/// every loading thread, the songs made most of the game's peak of memory.
class MixingRoom {
public:
    MixingRoom() { Rooms().acquire(); }
    ~MixingRoom() { Rooms().release(); }

private:
    static std::counting_semaphore<>& Rooms() {
        static std::counting_semaphore<> rooms{kSongsMixedAtOnce};
        return rooms;
    }
};

SoundClipPtr Record(const Song& song, float peak) {
    SoundClip plain;
    {
        // The mix is declared after the room and so is freed before it: the next song gets in once
        // these floats are gone. Packing needs just the 16-bit copy and runs outside.
        const MixingRoom room;
        const Stereo mix = Perform(song);
        plain = Encode({&mix.left, &mix.right}, peak);
    }
    return Packed(plain);
}

/// One variation of a sound, recorded when it is first asked for.
class Take {
public:
    Take(bool loops, std::function<SoundClipPtr()> record)
        : loops(loops), record(std::move(record)) {}

    // Known from the tables, so IsLoop can answer without recording anything.
    const bool loops;

    // Threads that ask during the recording wait for it. If it throws, the flag stays unset and
    // the next caller tries again.
    SoundClipPtr Get() {
        std::call_once(recorded, [this] { clip = record(); });
        return clip;
    }

private:
    std::function<SoundClipPtr()> record;
    std::once_flag recorded;
    SoundClipPtr clip;
};

struct Archive {
    Archive() {
        for (const auto table : kEffectTables) {
            for (const Effect& effect : table()) {
                for (int i = 0; i < effect.variations; ++i) {
                    // The effect is held by reference, which works because the tables live as long
                    // as the program. The song below is a local and has to be copied.
                    Of(effect.sound).emplace_back(effect.playing == Playing::Looped, [&effect, i] {
                        return Record(effect, i);
                    });
                }
            }
        }
        for (const Track& track : kTracks) {
            const Song song = track.song();
            Of(track.sound).emplace_back(song.loops, [song, &track] {
                return Record(song, track.peak);
            });
        }
    }

    std::deque<Take>& Of(Sound sound) { return takes[static_cast<int>(sound)]; }

    // A take holds a once_flag and cannot be moved. A deque builds it in place and leaves it
    // there, which also keeps the references in the preparation jobs valid.
    std::array<std::deque<Take>, kSoundCount> takes;
};

std::deque<Take>& TakesOf(Sound sound) {
    static Archive archive;
    return archive.Of(sound);
}

std::function<void()> Preparation(std::span<const Effect> effects) {
    return [effects] {
        for (const Effect& effect : effects) Clips(effect.sound);
    };
}

}  // namespace

SoundClipPtr Clip(Sound sound) {
    return TakesOf(sound).at(0).Get();
}

std::vector<SoundClipPtr> Clips(Sound sound) {
    std::vector<SoundClipPtr> clips;
    for (Take& take : TakesOf(sound)) clips.push_back(take.Get());
    return clips;
}

SoundClipPtr FastRotor() {
    static const SoundClipPtr clip = [] {
        SoundClip fast = *Clip(Sound::RotorLoop);
        // The same samples at twice the rate last half as long and sound an octave higher: the
        // two-second loop takes one. It works on a copy, as the original clip is shared.
        fast.sampleRate *= 2;
        return std::make_shared<const SoundClip>(std::move(fast));
    }();
    return clip;
}

bool IsLoop(Sound sound) {
    return TakesOf(sound).at(0).loops;
}

std::vector<std::function<void()>> SoundPreparations() {
    std::vector<std::function<void()>> jobs;
    // A song is a job of its own, while the effects go by whole tables: five songs and four tables
    // make nine jobs.
    for (const Sound music : {Sound::CityMusic, Sound::MissionMusic, Sound::MenuMusic}) {
        for (Take& take : TakesOf(music)) jobs.push_back([&take] { take.Get(); });
    }
    for (const auto table : kEffectTables) jobs.push_back(Preparation(table()));
    return jobs;
}

std::vector<std::function<void()>> MenuSoundPreparations() {
    return {[] { Clip(Sound::MenuMusic); }, Preparation(InterfaceEffects())};
}

}  // namespace content
