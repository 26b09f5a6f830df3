/*
 * Turns a written Song into a stereo recording. Band walks the song's form, has the notation read
 * into marks, gets a Signal for each note or drum, and adds it to the left and right tracks and to
 * a mono `room` track that feeds the reverb. The running `barStep` ties it together: Place adds it
 * to a mark's step, PlaySection moves it on after each bar, and MixDown reads it at the end as the
 * length of the song. So a Band plays once, and MixDown must come last.
 */
#include "content/sound/music/Band.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/sound/music/Notation.h"
#include "platform/core/Random.h"

namespace content::synth {
namespace {

/// A player's place in the mix.
struct Seat {
    float level;
    float pan;  ///< From -1, left, to 1.
    // Share sent to the room track; zero keeps the sound wholly dry.
    float reverb;
};

constexpr Seat kLeadSeat{0.175f, 0.1f, 1};
constexpr Seat kEchoSeat{0.035f, -0.8f, 1};
constexpr Seat kBassSeat{0.155f, 0, 0};
constexpr Seat kStrumSeat{0.048f, -0.45f, 0.6f};
constexpr Seat kPickingSeat{0.075f, -0.45f, 0.8f};
constexpr Seat kPadSeat{0.028f, 0.55f, 1};

// Ties a sign in a drum line to a drum and its seat. One drum may have several signs: `s` and `g`
// are the same snare at 0.42 and 0.12.
struct Stroke {
    char sign;
    Drum drum;
    Seat seat;
};

constexpr Stroke kStrokes[] = {
    {'k', Drum::Kick, {0.55f, 0, 0}},           {'s', Drum::Snare, {0.42f, 0, 0.6f}},
    {'g', Drum::Snare, {0.12f, 0, 0.3f}},       {'r', Drum::Rim, {0.3f, -0.2f, 0.8f}},
    {'h', Drum::Hat, {0.19f, 0.35f, 0}},        {'i', Drum::Hat, {0.09f, 0.35f, 0}},
    {'o', Drum::OpenHat, {0.15f, 0.35f, 0.2f}}, {'t', Drum::HighTom, {0.42f, 0.3f, 0.5f}},
    {'l', Drum::LowTom, {0.45f, -0.3f, 0.5f}},  {'c', Drum::Crash, {0.22f, -0.3f, 0.3f}},
};

// Notes count semitones with C4 as 60, as ReadNote does, so roots lie between A1 (33) and G#2
// (44), and chords start from G3 (55).
constexpr int kLowestBassNote = 33;
constexpr int kLowestChordNote = 55;
constexpr int kEchoSteps = 3;
constexpr float kRingOutSeconds = 1.5f;

/// The note of this pitch in the octave that starts at `lowest`.
int Fold(int pitch, int lowest) {
    // `%` keeps the sign of a negative number, hence the second round. For C, 0 - 33 leaves -9,
    // which becomes 3 and gives note 36.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

/// Keeping every chord within one octave makes each voice move by small steps.
std::vector<int> Voicing(const Chord& chord) {
    std::vector<int> notes;
    // Tones of 0 stand for the root, so a triad gives it twice and the copy is erased below. A
    // ninth chord has no 0, and leaves the root to the bass.
    for (const int tone : chord.tones) notes.push_back(Fold(chord.root + tone, kLowestChordNote));
    std::ranges::sort(notes);
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    // Of two notes a semitone apart, the upper goes up an octave, where it no longer grates.
    for (std::size_t i = 1; i < notes.size(); ++i) {
        // Dm9 folds to 57, 60, 64, 65; the 65 rubs against the 64 and becomes 77.
        if (notes[i] == notes[i - 1] + 1) notes[i] += kOctave;
    }
    // A raised note may have passed its neighbours, and PlayChord counts digits from the lowest
    // note up.
    std::ranges::sort(notes);
    return notes;
}

int BassNote(int sign, const Chord& chord, const Chord& next) {
    const int root = Fold(chord.root, kLowestBassNote);
    switch (sign) {
        case '3': return root + chord.tones[0];
        case '5': return root + chord.tones[1];
        // A triad has 0 in place of a seventh, so the octave is played instead of repeating the
        // root.
        case '7': return root + (chord.tones[2] == 0 ? kOctave : chord.tones[2]);
        case '8': return root + kOctave;
        // A semitone under the coming root, so it may fall one below the usual range: before A, it
        // is 32.
        case '>': return Fold(next.root, kLowestBassNote) - 1;
        default: return root;
    }
}

class Band {
public:
    // A step is a quarter of a beat: at 120 beats a minute, 0.125 s.
    explicit Band(const Song& song) : song(song), stepSeconds(60 / song.beatsPerMinute / 4) {}

    Stereo Play() {
        MakeRoom();
        for (std::size_t i = 0; i < song.form.size(); ++i) {
            // The last section leads into the first, as it must when the song loops.
            const Section& next = song.form[(i + 1) % song.form.size()];
            // Every section needs at least one chord for `front`. The reference into the temporary
            // list lives until PlaySection returns, which is long enough.
            PlaySection(song.form[i], ReadChords(next.chords).front());
        }
        return MixDown();
    }

private:
    /// Growing megabytes of samples note by note would cost more than the playing does.
    void MakeRoom() {
        constexpr float kSpareSeconds = 4;
        std::size_t bars = 0;
        for (const Section& section : song.form) bars += ReadChords(section.chords).size();
        for (Signal* track : {&mix.left, &mix.right, &room})
            track->samples.reserve(SamplesIn(bars * kStepsPerBar * stepSeconds + kSpareSeconds));
    }

    void PlaySection(const Section& section, const Chord& following) {
        // The whole melody is placed before the bars, since its steps count from the start of the
        // section, where `barStep` still stands.
        for (const Mark& note : ReadMelody(section.melody)) {
            Sound(section.lead, note.value, note, kLeadSeat);
            Sound(section.lead, note.value, {0, note.step + kEchoSteps, note.length}, kEchoSeat);
        }
        if (section.isChorus) PlayDrums("c...............");

        const Groove& groove = section.groove;
        const std::vector<Chord> chords = ReadChords(section.chords);
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const bool isLast = bar + 1 == chords.size();
            PlayBass(groove.bass, chords[bar], isLast ? following : chords[bar + 1]);
            PlayChord(section, Voicing(chords[bar]));
            PlayDrums(groove.kick);
            // A groove without a fill keeps its snare line to the end.
            PlayDrums(isLast && !groove.fill.empty() ? groove.fill : groove.snare);
            PlayDrums(groove.cymbals);
            barStep += kStepsPerBar;
        }
    }

    void PlayBass(std::string_view line, const Chord& chord, const Chord& next) {
        for (const Mark& mark : ReadPattern(line))
            Sound(song.bass, BassNote(mark.value, chord, next), mark, kBassSeat);
    }

    void PlayChord(const Section& section, const std::vector<int>& notes) {
        const int count = static_cast<int>(notes.size());
        for (const Mark& mark : ReadPattern(section.groove.rhythm)) {
            if (mark.value == 'x') {
                for (const int note : notes) Sound(song.rhythm, note, mark, kStrumSeat);
            } else {
                const int index = mark.value - '0';
                // Digits beyond the chord's size go on an octave up. With the notes 55, 60, 64,
                // the sign `4` gives 4 % 3 = 1 and 4 / 3 = 1, so 60 + 12 = 72.
                Sound(song.rhythm, notes[index % count] + index / count * kOctave, mark,
                      kPickingSeat);
            }
        }
        if (!section.isChorus) return;
        for (const int note : notes)
            Sound(Instrument::Pad, note, {0, 0, kStepsPerBar + 1}, kPadSeat);
    }

    void PlayDrums(std::string_view line) {
        // Lengths are ignored, as a drum rings out by itself, and a sign without a row in kStrokes
        // is silent.
        for (const Mark& mark : ReadPattern(line)) {
            for (const Stroke& stroke : kStrokes) {
                if (stroke.sign == mark.value)
                    Place(PlayDrum(stroke.drum), mark.step, stroke.seat, song.drumLevel);
            }
        }
    }

    /// A song has few different notes, so each is made only once.
    void Sound(Instrument instrument, int note, const Mark& when, const Seat& seat) {
        // Cut from each note so that repeated ones stay apart: a note of one step sounds for 0.65
        // of it.
        constexpr float kBreathSteps = 0.35f;
        // The lookup inserts an empty signal the first time, which the next line takes as not made
        // yet. Seat and place are left out of the key, since Place applies them.
        Signal& made = notesMade[{instrument, note, when.length}];
        if (made.samples.empty())
            made = PlayNote(instrument, note, (when.length - kBreathSteps) * stepSeconds);
        Place(made, when.step, seat, 1);
    }

    void Place(const Signal& sound, int step, const Seat& seat, float level) {
        // Odd steps come late by the swing. Bars have sixteen steps, so `barStep` never alters
        // which steps are odd.
        const float at = (barStep + step + step % 2 * song.swing) * stepSeconds;
        const float gain = seat.level * level * touch.Float(0.88f, 1);
        // The squares of the two gains add up to 2 wherever the player sits, so panning keeps the
        // power even. `pan` must stay within -1 and 1 for the roots to exist.
        mix.left.Add(sound, gain * std::sqrt(1 - seat.pan), at);
        mix.right.Add(sound, gain * std::sqrt(1 + seat.pan), at);
        if (seat.reverb > 0) room.Add(sound, gain * seat.reverb, at);
    }

    Stereo MixDown() {
        constexpr float kWet = 0.3f;
        constexpr float kReverbSeconds = 1.4f;
        constexpr float kGlue = 1.1f;
        const float seconds = barStep * stepSeconds;
        // Takes the low end out before the reflections are made, so the reverb does not muddy the
        // bass.
        room.HighPass(250);
        mix.left.Add(room.Reflections(kReverbSeconds, 1.3f), kWet);
        // A different spread from the left side's, so that the mono room comes back as two unlike
        // sides.
        mix.right.Add(room.Reflections(kReverbSeconds, 1.47f), kWet);
        for (Signal* side : {&mix.left, &mix.right}) {
            side->Drive(kGlue).HighPass(30);
            if (song.loops) {
                side->WrapAround(seconds);
            } else {
                // Both sides get the same length, bars plus ring-out, whatever their last notes
                // reached; the fade then covers exactly the added part.
                side->samples.resize(SamplesIn(seconds + kRingOutSeconds));
                side->Fade(0.002f, kRingOutSeconds);
            }
            side->Normalise();
        }
        // A member is not moved by a plain return, so without this all the samples would be
        // copied.
        return std::move(mix);
    }

    const Song& song;
    const float stepSeconds;
    int barStep = 0;  ///< Where the bar being played starts.
    Stereo mix;
    Signal room;
    std::map<std::tuple<Instrument, int, int>, Signal> notesMade;
    // A fixed seed, so a song sounds the same each time. Each placed sound draws one number, so an
    // added note shifts the loudness of those after it.
    platform::RandomGenerator touch{1};
};

}  // namespace

Stereo Perform(const Song& song) {
    return Band(song).Play();
}

}  // namespace content::synth
