#pragma once

#include "game/Prelude.h"

namespace Corvane {
class GameManager;
class PlayerManager;
}  // namespace Corvane

/// The helicopter, the tanks and the boats. Origins are on the ground or the water, but for one.
namespace content::craft {

Recipe Helicopter();
/// `paint` counts round the colours that there are.
Recipe Boat(int paint);

/// A driven tank is pulled down only while its origin is half a metre up, and short of that it
/// floats. So the player's has its origin nearly that high above its tracks.
inline constexpr float kOwnTankRideHeight = 0.44f;
/// The one that the player buys.
Recipe OwnTank();
/// With an `AITankScene`. It is to be a child of an object that holds only such tanks.
Recipe GuardTank();
/// With an `AITank`.
Recipe MissionTank();

/// Makes all the meshes. For the city's `SceneDefinition::preparations`.
void Prepare();
/// Adds the helicopter, the moored boats and the depot's tanks. Gives the profile the player's own
/// tank, and the vehicle camera its measures for tanks and boats.
void Place(Scene& scene, Corvane::GameManager& hub, Corvane::PlayerManager& profile);

}  // namespace content::craft
