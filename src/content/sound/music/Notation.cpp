/*
 * Turns the text of songs into chords and marks. Split cuts lines into words, TakePitch reads the
 * letter that notes and chords share, and the three public readers build on them or, for patterns,
 * go sign by sign. Anything they reject goes through Refuse, which throws with the offending text.
 * Melody steps run on across bars, while pattern steps count from 0 to 15 within one bar.
 */
#include "content/sound/music/Notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace content::synth {
namespace {

struct Quality {
    std::string_view name;
    // Unused places hold 0, the root itself, which Voicing later drops as a duplicate.
    std::array<int, 4> tones;
};

// The name must match all that follows the root, so the empty one stands for a plain major chord
// such as "G".
constexpr Quality kQualities[] = {
    {"", {4, 7, 0, 0}},   {"m", {3, 7, 0, 0}},   {"7", {4, 7, 10, 0}},    {"m7", {3, 7, 10, 0}},
    {"9", {4, 7, 10, 2}}, {"m9", {3, 7, 10, 2}}, {"maj7", {4, 7, 11, 2}}, {"sus", {5, 7, 10, 0}},
};

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("Unreadable music: " + std::string(text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        // Empty parts are dropped, so double spaces and a separator at the end do no harm. The
        // parts are views into `text`, which has to outlive them.
        if (end > 0) parts.push_back(text.substr(0, end));
        // The last part has no separator after it; the limit keeps the cut from passing the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

/// Takes a letter and its sharp or flat off the front, as semitones above C.
int TakePitch(std::string_view& word) {
    // A letter's position is its pitch: D is at 2, E at 4, F at 5. The spaces are the black keys.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t key = kKeyboard.find(word.front());
    if (key == std::string_view::npos) Refuse(word);
    word.remove_prefix(1);
    // Gives 1, -1 or 0. Cb therefore becomes -1 and B# 12, beyond the octave, which Fold later
    // brings back for chords.
    const int shift = word.starts_with('#') - word.starts_with('b');
    if (shift != 0) word.remove_prefix(1);
    return static_cast<int>(key) + shift;
}

int ReadNote(std::string_view word) {
    const int pitch = TakePitch(word);
    if (word.size() != 1) Refuse(word);
    // C4 is 60, so F#5 is 6 + 12 * 6 = 78.
    return pitch + kOctave * (word.front() - '0' + 1);
}

}  // namespace

std::vector<Chord> ReadChords(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view word : Split(text, ' ')) {
        const int root = TakePitch(word);
        const Quality* quality = std::ranges::find(kQualities, word, &Quality::name);
        if (quality == std::end(kQualities)) Refuse(text);
        chords.push_back({root, quality->tones});
    }
    return chords;
}

std::vector<Mark> ReadMelody(std::string_view text) {
    std::vector<Mark> notes;
    int step = 0;
    for (const std::string_view bar : Split(text, '|')) {
        const std::vector<std::string_view> words = Split(bar, ' ');
        // A bar must have 1, 2, 4, 8 or 16 words, so that each gets a whole number of steps: eight
        // words last two steps each.
        if (words.empty() || kStepsPerBar % words.size() != 0) Refuse(bar);
        const int length = kStepsPerBar / static_cast<int>(words.size());
        for (const std::string_view word : words) {
            if (word == "-") {
                if (notes.empty()) Refuse(bar);
                // The held note may have begun in an earlier bar, so notes can cross the bar line.
                notes.back().length += length;
            } else if (word != ".") {
                notes.push_back({ReadNote(word), step, length});
            }
            step += length;
        }
    }
    return notes;
}

std::vector<Mark> ReadPattern(std::string_view text) {
    // An empty line means that the part rests, as for a groove without cymbals.
    if (text.empty()) return {};
    if (text.size() != kStepsPerBar || text.front() == '-') Refuse(text);
    std::vector<Mark> marks;
    for (int step = 0; step < kStepsPerBar; ++step) {
        if (text[step] == '.') continue;
        if (text[step] == '-' && !marks.empty()) {
            // "1-.1" thus gives a note of two steps, a rest, and a note of one.
            ++marks.back().length;
        } else {
            marks.push_back({text[step], step, 1});
        }
    }
    return marks;
}

}  // namespace content::synth
