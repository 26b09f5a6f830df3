/*
 * Makes a syllable by sending one buzzing, breathy source through three moving band-passes side by
 * side, then mixing, softening and levelling the result.
 */
#include "content/sound/synth/Voice.h"

#include "content/sound/synth/Sources.h"

namespace content::synth {

Signal Utter(const Syllable& syllable, Throat throat) {
    constexpr float kWaverHz = 6.5f;
    const float seconds = syllable.seconds;
    const Contour pitch{
        {0, syllable.startHz * throat.pitch},
        {seconds * 0.2f, syllable.peakHz * throat.pitch},
        {seconds * 0.55f, (syllable.peakHz * 3 + syllable.endHz) / 4 * throat.pitch},
        {seconds, syllable.endHz * throat.pitch}};
    Signal cords = Tone(Wave::Saw, seconds, pitch, {kWaverHz, syllable.waver});
    // Works on a copy, since `Modulate` would otherwise overwrite the steady voice. With a `rasp`
    // of 0.2 the gain flutters between 1 and 1.6.
    cords.Add(Signal(cords).Modulate(Flutter(seconds, 90)), syllable.rasp * 3)
        .Add(Noise(seconds), 0.1f + syllable.rasp * 0.5f);

    const auto formant = [&](float Vowel::*which, float resonance) -> Signal {
        const Contour hz{{seconds * 0.25f, syllable.from.*which * throat.resonance},
                         {seconds, syllable.to.*which * throat.resonance}};
        return Signal(cords).BandPass(hz, resonance);
    };
    // Neighbouring bands are in opposite phase between their centres, so alternating signs keep
    // them from cancelling there.
    return formant(&Vowel::first, 4)
        .Add(formant(&Vowel::second, 7), -0.9f)
        .Add(formant(&Vowel::third, 9), 0.6f)
        .LowPass(4500)
        .Fade(std::min(0.04f, seconds / 8), seconds * 0.45f)
        .Normalise();
}

}  // namespace content::synth
