#pragma once

#include <vector>

#include "content/art/people/PersonLook.h"
#include "game/Prelude.h"
#include "population/brain/AIManager.h"

namespace content {

/// Makes the dormant `root` a person with a brain, an agent and a despawner: passive, on the
/// enemy's side, and nobody whom the police would miss. He waits for one of the brain's `Init`s.
Corvane::AIManager& AddBrainedPerson(Object& root, const PersonLook& look);

/// The recipes of those who are met in the street.
namespace people {

/// One for each man and woman.
std::vector<Recipe> Citizens();
/// Dances on the spot from the start of the city, and is otherwise a citizen.
Recipe Dancer(const PersonLook& look, bool man);
Recipe PoliceOfficer();
Recipe SwatOfficer();
Recipe Soldier();

}  // namespace people
}  // namespace content
