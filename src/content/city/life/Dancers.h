#pragma once

#include "game/Prelude.h"

namespace content {

/// A ring of men and women who dance on the beach until something frightens them off.
void PlaceDancers(Scene& scene);

}  // namespace content
