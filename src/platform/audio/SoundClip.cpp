/*
 * Serves frames from whichever store the clip uses, with `packed` taking precedence over `samples`
 * unless it is empty.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>

namespace platform {

void SoundClip::Read(std::size_t first, std::span<std::int16_t> into) const {
    if (!packed.IsEmpty()) {
        packed.Read(first, into);
        return;
    }
    // Turns frames into samples, so frame 10 of a stereo clip is sample 20. Clamping makes a start
    // past the end copy nothing and leave only silence.
    const std::size_t from = std::min(first * static_cast<std::size_t>(channels), samples.size());
    const std::size_t count = std::min(into.size(), samples.size() - from);
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(from), count, into.begin());
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(count), into.end(), 0);
}

std::vector<std::int16_t> SoundClip::Unpacked() const {
    if (packed.IsEmpty()) return samples;
    std::vector<std::int16_t> all(packed.Frames() * static_cast<std::size_t>(channels));
    packed.Read(0, all);
    return all;
}

}  // namespace platform
