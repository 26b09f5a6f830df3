#pragma once

#include "content/sound/synth/Signal.h"

/// The raw material of every sound. All of it peaks at about 1.
namespace content::synth {

enum class Wave { Sine, Triangle, Square, Saw };

struct Vibrato {
    float hz = 0;
    float depth = 0;  ///< As a share of the pitch.
};

/// Note 60 is middle C, and a step is a semitone.
float HzOfNote(float note);

/// An oscillator, with its edges rounded off so that high notes do not alias.
Signal Tone(Wave wave, float seconds, const Contour& hz, Vibrato vibrato = {});
/// A sine bent by another at `ratio` times its pitch: bells, keys and mallets.
Signal BentSine(float seconds, float hz, float ratio, const Contour& bend);
/// A plucked string.
Signal Pluck(float seconds, float hz);
/// The same length and seed give the same noise.
Signal Noise(float seconds, int seed = 0);
/// Wanders between 0 and 1, about `hz` times a second.
Signal Flutter(float seconds, float hz, int seed = 0);

/// A low blow whose pitch sinks to `hz`.
Signal Thump(float seconds, float hz);
/// A short burst of noise around `hz`.
Signal Tap(float seconds, float hz, int seed = 0);
/// Struck metal.
Signal Clang(float seconds, float hz);
/// A small, sweet bell.
Signal Chime(float seconds, float hz);
/// Air that rushes past, through a band that follows `hz`.
Signal Whoosh(float seconds, const Contour& hz, int seed = 0);
/// `count` small things that land around `hz`, thinning out over `seconds`.
Signal Scatter(Signal (*grain)(float seconds, float hz), int count, float seconds, float hz,
               int seed = 0);

}  // namespace content::synth
