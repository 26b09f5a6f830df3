#pragma once

#include <cstdint>

namespace lab {

/// Plays so many minutes of frames with nothing drawn, as a restless player who presses, taps and
/// holds whatever he finds, and who is now and then set down beside something of the city. Every
/// choice comes from the seed. Prints what he met and, as its last line, a hash of the final
/// state. Returns 1, having said why, at the seed and the frame, on the first fault it sees.
int RunSoak(std::uint64_t seed, double minutes);

}  // namespace lab
