#pragma once

#include <string>
#include <vector>

namespace lab {

std::vector<std::string> ListeningScenes();
/// Plays the real game for so many seconds with nothing drawn, as a player would, mixes what it
/// plays into a 16-bit WAV file and prints its levels. `only` may silence all but the "music" or
/// the "effects", which take in the interface's sounds.
void Listen(const std::string& file, float seconds, const std::string& scene,
            const std::string& only);

}  // namespace lab
