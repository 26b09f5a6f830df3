#pragma once

#include "platform/physics/simulation/LayerMatrix.h"

class btDispatcher;

namespace platform {

/// Bullet keeps contact points from step to step. A walker needs no more than the newest, and old
/// ones on a post would form a notch that holds him.
void ForgetWalkersContacts(btDispatcher& dispatcher);

/// Readies the contacts that a step has found for solving: gives them their friction, and
/// disarms those between ignored layers and those with the seams of level ground.
void ReviewContacts(btDispatcher& dispatcher, const LayerMatrix& layers);

}  // namespace platform
