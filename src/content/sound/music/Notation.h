#pragma once

#include <array>
#include <string_view>
#include <vector>

/// Reads the text in which songs are written. Text that makes no sense throws
/// `std::invalid_argument`.
namespace content::synth {

inline constexpr int kStepsPerBar = 16;
inline constexpr int kOctave = 12;

struct Chord {
    int root;  ///< Semitones above C.
    /// Semitones above the root: the third, the fifth, the seventh or root, and one for colour.
    std::array<int, 4> tones;
};

/// A note, or the sign of a pattern, with its place and length in steps.
struct Mark {
    int value;
    int step;
    int length;
};

std::vector<Chord> ReadChords(std::string_view text);
std::vector<Mark> ReadMelody(std::string_view text);
/// One bar, or an empty line.
std::vector<Mark> ReadPattern(std::string_view text);

}  // namespace content::synth
