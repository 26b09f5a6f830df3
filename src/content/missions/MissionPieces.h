#pragma once

#include <vector>

#include "game/Prelude.h"

/// The templates that the missions copy into the city.
namespace content::missions {

/// Riflemen who lie in wait on the roofs: one who looks far ahead, and one who looks about.
std::vector<Recipe> Snipers();
/// A diamond that goes when the player takes it.
Recipe Diamond();
/// The course over the water at the pier's end, its goal first. It is built where it stands.
Recipe Course();
/// A ring of the jetpack mission, reached by flying through it.
Object& AddRing(Object& parent, Vec3 position, int misID, int pointID);
/// The play area of the gunship battle: its four borders, and a rocket launcher at its middle.
Recipe GunshipArena();
/// The rocket launchers and the vest inside the depot's gate.
Recipe DepotSupplies();

}  // namespace content::missions
