#pragma once

#include "content/sound/music/Song.h"

namespace content::synth {

/// Funk for brass, keys and a choppy guitar.
Song HarbourStrut();
/// Surf: a twanging guitar over an organ.
Song SaltAndChrome();
/// Synthesisers for the coast road.
Song CausewayLights();
/// The missions' loop.
Song NoQuestionsAsked();
/// The menus' loop, an easy bossa.
Song PostcardFromCorvane();

}  // namespace content::synth
