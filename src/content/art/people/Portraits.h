#pragma once

#include <string_view>

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The people who speak to the hero before a mission.
enum class Speaker {
    /// Runs the harbour's odd jobs from a noodle bar.
    RosaQuint,
    /// Keeps the shooting range by the depot, and an eye on the army's surplus.
    DexMarlow,
    /// Calls from a rooftop radio shack; she always rings first.
    NiaOyelaran,
};

inline constexpr int kSpeakerCount = 3;

std::string_view SpeakerName(Speaker speaker);
/// Head and shoulders on a round backdrop, 256 pixels square. Painted on first use, on any thread.
Sprite Portrait(Speaker speaker);

}  // namespace content
