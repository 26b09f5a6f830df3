#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "lab/Gallery.h"
#include "platform/input/Key.h"
#include "population/brain/AIManager.h"

namespace lab {

/// Loads the real city for a returning player, on a clear day, and lets it settle.
Corvane::StatesManager& EnterCity(Studio& studio);
/// Sets the hero and his camera down there.
void PlaceHero(Studio& studio, const content::Place& place);
/// Turns the player's camera towards `point` at once, as the mouse would.
void TurnCameraTo(Vec3 point);
/// The live officer, trooper or soldier nearest to `point`, or null.
Ref<Corvane::AIManager> NearestOfficer(Vec3 point);

/// The component of that type whose object is nearest to `point`. Throws if the city has none.
template <class T>
T& NearestOfKind(Vec3 point) {
    const std::vector<Ref<T>> all = FindAllByType<T>();
    if (all.empty()) throw std::runtime_error{"The city has nothing of the kind"};
    return *std::ranges::min(
        all, {}, [&](const Ref<T>& one) { return Distance(one->Owner().Position(), point); });
}
/// Turns the player's camera, and so his aim, towards `point` over a third of a second.
void AimAt(Studio& studio, Vec3 point);
/// Presses and lets go of a key, one frame apart.
void Press(Studio& studio, Key key);
/// Hurries the sky on to this many hours after midnight; those of the next day count from 24.
void PassTimeUntil(Studio& studio, float hour);

}  // namespace lab
