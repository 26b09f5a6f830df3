#pragma once

#include <string_view>
#include <vector>

#include "content/sound/music/Instruments.h"

namespace content::synth {

/// What the band plays in every bar. Each line has a sign for each of sixteen steps: `.` is a
/// rest and `-` holds a note on.
struct Groove {
    /// `1` `3` `5` `7` `8` are the chord's degrees; `>` leads into the next bar's root.
    std::string_view bass;
    /// `x` is the whole chord; `0` to `7` are its notes, from the lowest up.
    std::string_view rhythm;
    /// The drums: `k` kick, `s` snare, `g` ghost note, `r` rim, `h` hat, `i` soft hat,
    /// `o` open hat, `t` high tom, `l` low tom, `c` crash.
    std::string_view kick, snare, cymbals;
    /// Takes the snare's place in a section's last bar.
    std::string_view fill;
};

struct Section {
    Groove groove;
    /// A chord for each bar, such as "Am7 D9 Gmaj7".
    std::string_view chords;
    /// Bars between `|`, each shared evenly by its signs: a note such as `F#5`, `-` or `.`.
    std::string_view melody;
    Instrument lead = Instrument::Keys;
    /// A chorus opens with a crash, and has held chords behind it.
    bool isChorus = false;
};

struct Song {
    float beatsPerMinute;
    /// How late every second step comes, as a share of a step.
    float swing;
    Instrument bass, rhythm;
    float drumLevel = 1;
    std::vector<Section> form;
    bool loops = false;
};

}  // namespace content::synth
