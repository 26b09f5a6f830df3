#pragma once

#include <functional>
#include <vector>

#include "content/vehicles/models/CarModels.h"

/// The recipes of the cars and bikes. Each looks along +z, has its origin on the ground, and must
/// be spawned with no parent. `colour` counts round the paints that its kind comes in.
namespace content::fleet {

enum class Use {
    /// For a pool: it waits for `AIVehicle::Init`, and goes back to the pool.
    Pooled,
    /// Empty, with its engine off, until the player takes it. A car lies dormant until then. It is
    /// destroyed once he has left it far behind.
    Parked,
};

Recipe Car(CarKind kind, Use use, int colour = 0);
Recipe Bike(Use use, int colour = 0);
/// A two-wheeled trailer for a car that can tow. Its origin is the eye of its drawbar, which goes
/// on the car's hitch; it rests on a stand, with the eye a little below a hitch's height.
Recipe Trailer();
/// Whether the kind has a hitch.
bool CanTow(CarKind kind);

/// Every kind of car in the traffic, in each of its colours, with the kinds well mixed.
std::vector<Recipe> Traffic();

/// For `SceneDefinition::preparations`: makes every mesh and the texture.
std::vector<std::function<void()>> Preparations();

}  // namespace content::fleet
