#pragma once

#include "content/art/people/SkinBuilder.h"

namespace content {

/// Neck, head, hair and hat.
void AddHead(SkinBuilder& skin, const PersonShape& shape);

}  // namespace content
