/*
 * Holds the written songs, each as a function that returns its tempo, players and form. A function
 * first writes its grooves, sixteen signs to a line, then the sections that use them, then puts
 * the sections in playing order. The number of chords sets how many bars a section lasts, and a
 * written melody here has as many bars as its section has chords. The views in a Song point at
 * string literals, which outlive the local grooves, so it may safely be returned and kept.
 */
#include "content/sound/music/Songs.h"

namespace content::synth {
namespace {

using enum Instrument;

// clang-format off
constexpr Groove kLastChord{.bass    = "1-----------....",
                            .rhythm  = "x-----------....",
                            .kick    = "k..............."};

// Takes a copy, so the same verse can return with another lead while the original stays as it was.
Section With(Instrument lead, Section section) {
    section.lead = lead;
    return section;
}

}  // namespace

// Grooves, sections and order, with a closing section, since `loops` stays false and the song
// ends.
Song HarbourStrut() {
    constexpr Groove kStrut{.bass    = "1-.1..8.1.5-.78.",
                            .rhythm  = "..x..x....x.x..x",
                            .kick    = "k..k..k...k.....",
                            .snare   = "....s..g.g..s..g",
                            .cymbals = "h.hih.hih.hih.o.",
                            .fill    = "....s..g.ss.ttll"};
    // The `>` near the end of the bass line leads into the next chord: going from F to Am7, it
    // plays 32, a semitone under the A at 33.
    constexpr Groove kLift{ .bass    = "1-.1..5-8-.5-.>.",
                            .rhythm  = "x-.x..x...x.xx..",
                            .kick    = "k...k...k...k...",
                            .snare   = "....s.......s..g",
                            .cymbals = "hio.hio.hio.hio.",
                            .fill    = "....s...s.sst.ll"};
    // The digits climb through the chord and back. Bbmaj7 is voiced 57, 60, 62, 65, so `4` goes
    // round to the lowest note an octave up, 69.
    constexpr Groove kBreak{.bass    = "1-----.15---8-5-",
                            .rhythm  = "0-1-2-3-4-3-2-1-",
                            .kick    = "k......k..k.....",
                            .snare   = "....r.......r...",
                            .cymbals = "h.i.h.i.h.i.h.i.",
                            .fill    = "....r...ggggssss"};
    // Without a melody the lead is silent, and the groove plays alone for two bars.
    const Section intro{kStrut, "Dm9 G9"};
    // Bars may differ in detail: the first has sixteen words of one step each, the second eight
    // words of two steps. Literals are joined without a break, so a line that goes on needs its
    // `|` at the end.
    const Section verse{kStrut, "Dm9 G9 Dm9 G9 Bbmaj7 Am7 Gm7 Csus",
        ". . A4 . C5 . D5 - . F5 - D5 E5 - . . | . . D5 B4 - G4 A4 - |"
        ". . A4 . C5 . D5 - . F5 - G5 A5 - . . | . G5 F5 D5 E5 - . . | F5 - . D5 - F5 A5 - |"
        "G5 - . E5 - C5 E5 - | D5 - Bb4 D5 F5 - D5 F5 | G5 - - - . . C5 F5",
        Keys};
    // Being a chorus adds a crash on the first bar and a pad under all eight.
    const Section chorus{kLift, "F Am7 Bbmaj7 C9 F D7 Gm7 C9",
        "A5 - . A5 - G5 F5 . | E5 - G5 - . E5 C5 . | D5 - . F5 - A5 - F5 | G5 - - . . C5 E5 G5 |"
        "A5 - . A5 - G5 F5 . | F#5 - A5 - . C6 A5 . | Bb5 - A5 G5 - D5 F5 - | E5 - G5 - - - . .",
        Brass, true};
    // The second bar opens with `-`, so the A5 that starts at step 12 of the first is held over
    // the line, for eight steps in all.
    const Section bridge{kBreak, "Bbmaj7 Am7 Gm9 Csus",
        "D5 - - F5 C6 - A5 - | - - G5 E5 C5 - E5 - | D5 - - F5 A5 - Bb5 A5 | G5 - - - - - . .",
        Flute};
    // Four words make four steps each, so the F5 lasts twelve steps, just as long as the bass and
    // chord of kLastChord. Marked as a chorus for its crash and pad.
    const Section ending{kLastChord, "Fmaj7", "F5 - - .", Brass, true};
    // The form has 31 bars, or 496 steps of about 0.139 s: some 69 s before the ring-out. The
    // swing delays odd steps by 0.16 of a step, about 22 ms.
    return {.beatsPerMinute = 108, .swing = 0.16f, .bass = FingerBass, .rhythm = Guitar,
            .form = {intro, verse, chorus, bridge, chorus, ending}};
}

Song SaltAndChrome() {
    // No rhythm and no cymbals are given, so those parts rest. The toms stand in the snare line,
    // which works because any drum line may hold any drum sign; in a section's last bar the fill
    // replaces them too.
    constexpr Groove kPaddle{.bass    = "1-1-5-1-8-5-3-5-",
                             .kick    = "k.......k.......",
                             .snare   = "l.llt.l.l.llt.t.",
                             .fill    = "ssggssggttttllll"};
    constexpr Groove kRide{  .bass    = "1---..1-5---3-5-",
                             .rhythm  = "....x.x.....x...",
                             .kick    = "k.......k.k.....",
                             .snare   = "....s.s.....s...",
                             .cymbals = "h.i.h.i.h.i.h.i.",
                             .fill    = "....s.s.ssggttll"};
    // The bass walks up the chord in pairs: over B7 it plays 35, 39, 42 and 47, then 42 again.
    constexpr Groove kCrest{ .bass    = "1-1-3-3-5-5-8-5-",
                             .rhythm  = "x-..x.x-..x.x-..",
                             .kick    = "k.....k.k.......",
                             .snare   = "....s.......s.s.",
                             .cymbals = "o.h.o.h.o.h.o.h.",
                             .fill    = "s.s.ssggt.ttl.ll"};
    const Section intro{kPaddle, "Em Em C B7"};
    // A repeated name strikes again, where `-` would hold: the seventh bar's B5 B5 A5 A5 are four
    // separate notes.
    const Section verse{kRide, "Em G A C Em G B7 B7",
        "E5 - - B4 E5 G5 F#5 E5 | D5 - B4 - - - . D5 | E5 - - C#5 E5 A5 G5 E5 |"
        "G5 - - - - . E5 G5 | B5 - - G5 E5 F#5 G5 A5 | G5 - D5 - - - G5 A5 |"
        "B5 B5 A5 A5 F#5 F#5 D#5 D#5 | B4 - - - - - . .",
        Guitar};
    // The last bar's D#5 and F#5 belong to B7, which pulls back to the G or Em of whatever
    // follows.
    const Section chorus{kCrest, "G D Am C G D C B7",
        "D5 - B4 D5 - G5 - - | F#5 - E5 D5 - A4 - - | C5 - A4 C5 - E5 - D5 |"
        "E5 - - - G4 A4 B4 C5 | D5 - B4 D5 - G5 - - | A5 - F#5 D5 - F#5 - - |"
        "G5 - E5 C5 - E5 D5 C5 | B4 - - - D#5 - F#5 -",
        Guitar, true};
    // With no rhythm in kPaddle and no pad outside a chorus, the chords are heard through the bass
    // alone, under the organ's melody.
    const Section bridge{kPaddle, "Am Em C B7",
        "E5 - C5 A4 - C5 E5 A5 | G5 - E5 B4 - - . . | E5 - C5 G4 - C5 E5 G5 |"
        "F#5 - D#5 B4 - A4 B4 C5",
        Organ};
    // The chord leaves out its root, as ninths do, and the bass supplies the E. The melody holds
    // for all sixteen steps, four longer than the band.
    const Section ending{kLastChord, "Em9", "E5 - - -", Guitar, true};
    // The verse comes twice in a row, the second time on brass. `drumLevel` lowers the drums
    // alone, leaving their balance among themselves.
    return {.beatsPerMinute = 152, .swing = 0, .bass = FingerBass, .rhythm = Organ,
            .drumLevel = 0.9f,
            .form = {intro, verse, With(Brass, verse), chorus, bridge, chorus, ending}};
}

Song CausewayLights() {
    // Nearly all bass notes are single steps, so each sounds for 0.65 of a step, about 84 ms at
    // this tempo, which gives the line its pulse.
    constexpr Groove kCruise{.bass    = "1.1.1.11.1.11.5.",
                             .rhythm  = "0.2.1.3.2.4.3.1.",
                             .kick    = "k.......k.k.....",
                             .snare   = "....s.......s...",
                             .cymbals = "h.i.h.iih.i.h.ii",
                             .fill    = "....s.....t.t.l."};
    // There is no snare line, but the fill still plays in the last bar, going from ghost notes to
    // full snares, so it announces the next section.
    constexpr Groove kClimb{ .bass    = "1-----1-----1-5-",
                             .rhythm  = "x-.x-.x-..x-.x-.",
                             .kick    = "k...k...k...k...",
                             .cymbals = "..h...h...h...h.",
                             .fill    = "g.g.g.g.ggggssss"};
    // The digits reach different notes by chord size. Over Dmaj7, with four notes, `4` is the
    // lowest an octave up, 69; over the triad E, with three, it is the second note an octave up,
    // 71.
    constexpr Groove kOpen{  .bass    = "1.8.1.8.1.8.1.85",
                             .rhythm  = "0123421301234213",
                             .kick    = "k...k...k...k...",
                             .snare   = "....s.......s...",
                             .cymbals = "iio.iio.iio.iio.",
                             .fill    = "....s...tt.tl.ll"};
    // Two bars, so the fill of kClimb comes in the second and leads straight into the verse.
    const Section intro{kClimb, "Dmaj7 Esus"};
    const Section verse{kCruise, "F#m7 Dmaj7 A E F#m7 Dmaj7 Bm7 C#m7",
        "C#5 - - E5 - - A4 - | . . F#4 A4 C#5 - B4 A4 | C#5 - - E5 - - F#5 E5 |"
        "B4 - - - - - . . | C#5 - - E5 - - A5 - | . . F#5 E5 C#5 - E5 F#5 |"
        "D5 - - F#5 - - B4 D5 | C#5 - - - G#4 - . .",
        Mallets};
    // The bars start on B4, C#5, D5 and B5 in turn, climbing with the chords towards the chorus.
    const Section rise{kClimb, "Bm7 C#m7 Dmaj7 Esus",
        "B4 - D5 - F#5 - - . | C#5 - E5 - G#5 - - . | D5 - F#5 - A5 - - F#5 | B5 - - - - - . .",
        Flute};
    // Ends on Esus with a rest, which leaves room for the crash or the last chord after it.
    const Section chorus{kOpen, "Dmaj7 E C#m7 F#m7 Bm7 E A Esus",
        "A5 - - F#5 - - E5 F#5 | G#5 - - E5 - - B4 - | G#5 - - E5 - C#5 B5 - |"
        "A5 - G#5 F#5 - - . E5 | F#5 - - D5 - - B4 D5 | E5 - - G#5 - - B5 - |"
        "A5 - - E5 - C#5 D5 E5 | B4 - - - - - . .",
        SynthLead, true};
    const Section ending{kLastChord, "Amaj7", "C#5 - - -", SynthLead, true};
    // The chorus comes on both sides of the rise, and the form makes 31 bars, about 64 s.
    return {.beatsPerMinute = 116, .swing = 0, .bass = SynthBass, .rhythm = SynthPluck,
            .form = {intro, verse, chorus, rise, chorus, ending}};
}

Song NoQuestionsAsked() {
    constexpr Groove kProwl{.bass    = "1.11.13.1.11.58.",
                            .rhythm  = "0..2..1.0..2..3.",
                            .kick    = "k..k....k.k.....",
                            .snare   = "....s.......s..g",
                            .cymbals = "hiiihiiihiiihio.",
                            .fill    = "....s..gs.ttl.ll"};
    // Strums at steps 0, 3, 6, 10 and 13 pull against a kick on the four beats.
    constexpr Groove kChase{.bass    = "1.118.1.1.118.5.",
                            .rhythm  = "x..x..x...x..x..",
                            .kick    = "k...k...k...k..k",
                            .snare   = "....s..g.g..s...",
                            .cymbals = "hio.hio.hio.hio.",
                            .fill    = "....s.s.sstttlll"};
    // The rim takes the snare's part and a few low toms answer it, so this section drops back
    // between the louder ones. The fill's ghost notes grow into snares to bring the next in.
    constexpr Groove kHide{ .bass    = "1-....1-....1.1.",
                            .rhythm  = "0202130202021324",
                            .kick    = "k.....k.........",
                            .snare   = "....r..r..l.r.l.",
                            .cymbals = "i.h.i.h.i.h.i.h.",
                            .fill    = "l.l.t.t.ggggssss"};
    // Four bars of groove without a melody. As part of the form, they come round again with each
    // loop.
    const Section watch{kProwl, "Cm Cm Ab G7"};
    const Section theme{kProwl, "Cm Cm Ab Bb Cm Cm Fm G7",
        "G4 . G4 C5 - . Eb5 D5 | C5 - G4 - - . . . | Ab4 . Ab4 C5 - . Eb5 F5 |"
        "D5 - Bb4 - - . . . | G4 . G4 C5 - . Eb5 F5 | G5 - F#5 G5 - Eb5 C5 . |"
        "F5 - Eb5 C5 - Ab4 C5 - | B4 - D5 - G4 - . .",
        Guitar};
    // In the last two bars, rests between the words keep the repeated notes short and detached.
    const Section chase{kChase, "Fm Ab Cm Bb Fm Ab Gsus G7",
        "C5 - - F5 - - Ab5 G5 | Eb5 - - - . C5 Eb5 F5 | G5 - - Eb5 - - C5 G5 |"
        "F5 - - - D5 - Bb4 . | C5 - - F5 - - Ab5 Bb5 | C6 - - Ab5 - - Eb5 F5 |"
        "G5 . G5 . F5 G5 - . | B4 . D5 . F5 G5 - .",
        Brass, true};
    // Four words to a bar, so each lasts four steps, half the pace of the melody before it.
    const Section hide{kHide, "Ab Fm Db G7",
        "Eb5 - C5 - | Ab4 - - C5 | F5 - Db5 - | D5 - B4 -",
        Mallets};
    // It loops, so there is no closing section: the last chase ends on G7, which leads back to the
    // opening Cm. The theme returns on another lead through With. One pass is 40 bars, about 71 s.
    return {.beatsPerMinute = 136, .swing = 0, .bass = SynthBass, .rhythm = SynthPluck,
            .form = {watch, theme, chase, hide, With(SynthLead, theme), chase}, .loops = true};
}

Song PostcardFromCorvane() {
    // Chords and rim strike together at steps 0, 3, 6, 10 and 13; a change to one line needs the
    // same in the other to keep them locked. The fill breaks away from the rim after its third
    // stroke, with toms.
    constexpr Groove kSway{.bass    = "1-----5-5-----1-",
                           .rhythm  = "x--x--x---x--x--",
                           .kick    = "k.....k.k.....k.",
                           .snare   = "r..r..r...r..r..",
                           .cymbals = "hiiihiiihiiihiii",
                           .fill    = "r..r..r...t.t.l."};
    const Section verse{kSway, "Gmaj7 Em9 Am7 D9 Bm7 E7 Am7 Dsus",
        "B4 - D5 F#5 - - E5 D5 | G5 - - F#5 - B4 - - | C5 - E5 G5 - - E5 C5 | E5 - - D5 - - . . |"
        "D5 - F#5 A5 - - F#5 D5 | G#5 - - E5 - D5 B4 - | C5 - B4 A4 - E5 - G5 | D5 - - - - - . .",
        Mallets};
    // The final bar is a pickup: its last C5 falls to the B4 that opens the verse when the song
    // comes round.
    const Section chorus{kSway, "Cmaj7 F9 Bm7 Em9 Am7 D9 Gmaj7 Dsus",
        ". E5 G5 B5 - - A5 G5 | A5 - - G5 - Eb5 - - | . D5 F#5 A5 - - G5 F#5 |"
        "G5 - - E5 - B4 - - | . C5 E5 G5 - - A5 B5 | A5 - F#5 E5 - C5 - D5 | B4 - - - - - . . |"
        ". . A4 C5 - D5 - C5",
        Flute, true};
    // Sixteen bars of 2.5 s make a loop of exactly 40 s. The slight swing, about 9 ms, touches odd
    // steps such as the strokes at 3 and 13.
    return {.beatsPerMinute = 96, .swing = 0.06f, .bass = FingerBass, .rhythm = Keys,
            .drumLevel = 0.6f, .form = {verse, chorus}, .loops = true};
}
// clang-format on

}  // namespace content::synth
