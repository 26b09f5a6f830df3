#pragma once

#include "game/Prelude.h"

namespace Corvane {
class JetPackPlayer;
}

namespace content {

inline constexpr int kJetpackCount = 2;

/// Lets `hero` wear either pack, on the bone `chest`.
Corvane::JetPackPlayer& AddJetpacks(Object& hero, Object& chest);

/// The pack that stands in the world to be put on. It falls to the ground by itself.
Recipe JetpackPickup(int id);

/// A child that only shows the pack, centred on its origin, with its handles towards +z.
Object& AddJetpackDisplay(Object& parent, int id);

}  // namespace content
