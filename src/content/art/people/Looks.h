#pragma once

#include <span>

#include "content/art/people/PersonLook.h"

/// Who lives in the city.
namespace content::looks {

inline constexpr int kHeroOutfitCount = 4;

/// All outfits have one shape, so their materials fit one mesh.
PersonLook Hero(int outfit = 0);
std::span<const PersonLook> Men();
std::span<const PersonLook> Women();
std::span<const PersonLook> GangMembers();
PersonLook PoliceOfficer();
PersonLook SwatOfficer();
PersonLook Soldier();
PersonLook Sniper();
PersonLook Partner();

}  // namespace content::looks
