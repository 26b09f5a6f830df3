#pragma once

#include "character/body/StatesManager.h"

/// What the two ways of finding a punch's victim, and the kick, share.
namespace Corvane::blow {

/// The character on `collider`, unless he sits in a vehicle or is on the attacker's side.
Ref<StatesManager> OpponentOn(const Ref<Collider>& collider, const StatesManager& attacker);
void ShowBlood(const StatesManager& victim);
/// The blood and the harm of a punch. How the victim answers is up to the caller.
void Punch(StatesManager& attacker, StatesManager& victim);
/// A person who is punched turns on his attacker.
void Answer(StatesManager& attacker, StatesManager& victim);

}  // namespace Corvane::blow
