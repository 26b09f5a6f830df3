#pragma once

#include "platform/physics/simulation/LayerMatrix.h"

class btDispatcher;

namespace platform {

/// Readies the contacts that a step has found for solving: gives them their friction and bounce,
/// and disarms those between ignored layers and those with the seams of level ground.
void ReviewContacts(btDispatcher& dispatcher, const LayerMatrix& layers);

}  // namespace platform
