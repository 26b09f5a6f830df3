#pragma once

#include <string_view>

#include "game/Prelude.h"

/// What blows, shots and blasts have in common.
namespace Corvane::impacts {

inline constexpr std::string_view kBlood = "Blood";
inline constexpr std::string_view kHit = "Hit";
inline constexpr std::string_view kExplosion = "Expl";
inline constexpr std::string_view kBigExplosion = "BigExpl";
inline constexpr std::string_view kMuzzle = "Muzzle";

/// More than any armour and health together.
inline constexpr float kLethalDamage = 999;

/// Takes the pooled effect of that tag and starts its particles.
void PlayEffect(std::string_view tag, Vec3 position, Quat rotation = kNoRotation);

/// The bodies of the debris and ragdolls within `radius` that are free to move, once per collider.
std::vector<Ref<Body>> LooseBodiesAround(Vec3 centre, float radius);
/// Throws those bodies outwards, the harder the further they lie from `centre`.
void ScatterLooseBodies(Vec3 centre, float radius, float impulsePerMetre);

/// Lifts a vehicle off its tyres, accelerates it by `push` × `strength` and rolls it that way.
void ShoveVehicle(Body& vehicle, Vec3 push, float strength);

}  // namespace Corvane::impacts
