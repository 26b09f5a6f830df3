#pragma once

#include "content/art/people/SkinBuilder.h"

namespace content {

/// What only the hero wears: the hook gauntlet on the left forearm and a pouch.
void AddCourierGear(SkinBuilder& skin, const PersonShape& shape);

}  // namespace content
