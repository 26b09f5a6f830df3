#pragma once

#include "character/body/StatesManager.h"
#include "content/templates/Humanoid.h"

namespace content {

/// Makes `character` a human that can be driven: model, capsule, voice, weapons and StatesManager.
/// The caller gives it its tag, layer and side.
Corvane::StatesManager& AddCharacter(Object& character, const PersonLook& look);

}  // namespace content
